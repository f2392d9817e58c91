/* The read-only data before the code, beside the dynamic symbols and relocations that the
   loader reads at every start, as lld lays programs out: the segment after the code then
   holds only the unwind tables, which only a thrown exception reads. */
SECTIONS
{
  .rodata : { *(.rodata .rodata.* .gnu.linkonce.r.*) }
}
INSERT BEFORE .init;
