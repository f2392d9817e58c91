// Who makes Quorvane, as the About box and the banner show it: name, street, town,
// county, country and telephone, one item a line, short enough for the banner's narrow
// text block (string literals, joined into the boxes' texts where they are used).
#pragma once

#define QUORVANE_MAKER_LINES                                                                       \
    "Quorvane devs\n"                                                                              \
    "Code Street\n"                                                                                \
    "Repo Town\n"                                                                                  \
    "Open County\n"                                                                                \
    "Everywhere\n"                                                                                 \
    "Tel: none"

#define QUORVANE_MAKER_NOTICE "(C) 2026 The Quorvane developers"
