// Who makes Quorvane, as the About box and the banner show it: name, street, town,
// county, country and telephone, one item a line (string literals, joined into the
// boxes' texts where they are used).
#pragma once

#define QUORVANE_MAKER_LINES                                                                       \
    "The Quorvane developers\n"                                                                    \
    "Free software, no street\n"                                                                   \
    "Made in the open\n"                                                                           \
    "Community maintained\n"                                                                       \
    "Everywhere\n"                                                                                 \
    "Contact: the issue tracker"

#define QUORVANE_MAKER_NOTICE "(C) 2026 The Quorvane developers"
