// "E&xport programs..." and "&Import programs..." in the Edit menu: the eleven function
// keys into a program set file, and a program set into the function keys.
#pragma once

namespace shell {

struct KeypadShell;

// The stored names and programs into a file the user chooses; a message box when it
// cannot be written.
void ExportProgramsCommand(KeypadShell& shell);
// A program set the user chooses: refused with a message naming its first faulty line, or
// the keys it changes listed and, once the user agrees, stored and their buttons relabelled.
// Nothing while the Program-a-Key dialog is open (its End Programming would undo it).
void ImportProgramsCommand(KeypadShell& shell);

} // namespace shell
