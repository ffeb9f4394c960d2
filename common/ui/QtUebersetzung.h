#pragma once

// Qt's own texts (the buttons and labels of the print, file and message
// dialogs) in the festival's language: 2 French, 3 Italian, any other German.
// A later call replaces the language of an earlier one.
void ladeQtUebersetzung(int sprachCode);
