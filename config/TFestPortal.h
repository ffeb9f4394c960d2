#pragma once

#include "SprachFenster.h"

#include "db/Database.h"

#include <QWidget>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The clubs' access to the registration portal: issues, reissues and revokes
// their codes, prints the letters that carry them (a code is shown only
// then), and sets the deadline and the portal's address.
class TFestPortal : public QWidget, public SprachFenster
{
    Q_OBJECT
public:
    TFestPortal(const QString& datenbankName, const QString& arbeitsOrdner, QWidget* hauptfenster);

    void FormCreate();
    void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) override;

    void ButtonAusstellenClick();
    void ButtonWiderrufenClick();
    void ButtonSpeichernClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Texte
    {
        QString aktiv, widerrufen, keinCode, neueCodesFrage, keineWahl, adresseFehlt, briefeGespeichert,
            widerrufenFrage, briefTitel, einleitung, codeLabel, schlussLabel, pdfTitel;
    };

    void lade();
    // The clubs selected in the list, as (name, town).
    QList<std::pair<QString, QString>> gewaehlteVereine() const;
    bool druckeBriefe(const QList<std::pair<QString, QString>>& vereine, const QString& datei);

    Database m_datenbank;
    QString m_arbeitsOrdner;
    QTableWidget* m_vereine;
    QDateTimeEdit* m_schluss;
    QCheckBox* m_ohneSchluss;
    QLineEdit* m_adresse;
    Texte m_texte;
};
