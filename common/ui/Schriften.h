#pragma once

// The formats and the windows' pixel positions were measured for Windows
// fonts. Each of those families is mapped to the free font with the same
// character widths (Liberation, installed with the suite), so that a text laid
// out for Arial keeps its width on screen and on paper whatever other fonts
// the machine has; an installed original is used as it is (on Windows always,
// so there the mapping is never used). The windows take
// Arial as their font in the same way. Call right after the application
// object is made.
void richteSchriftenEin();
