#pragma once

#include <QDialog>

// Settings and miscellany of the festival office: backup and database
// folders, clearing, scroll bars, card printing mode, language, printer.
class TFSEinstellungen : public QDialog
{
    Q_OBJECT
public:
    explicit TFSEinstellungen(QWidget* hauptfenster);
};
