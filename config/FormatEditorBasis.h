#pragma once

#include "EditorFenster.h"
#include "FormatEditorRegeln.h"

#include <QList>
#include <QString>

class SprachTabelle;

// The messages of the format editors; the language table may replace each.
struct FormatMeldungen
{
    QString loeschen = QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?");
    QString keineMaske = QStringLiteral("Bitte zuerst eine Maske auswählen!");
    QString keinFormat = QStringLiteral("Der Format-Name darf nicht leer sein!");
    QString listeKopieren = QStringLiteral("Wollen Sie wirklich alle Elemente des Formats kopieren ?");
    QString elementeErsetzen =
        QStringLiteral("Das Format hat schon Elemente. Sollen diese gelöscht und durch die kopierten ersetzt werden ?");
    QString druckKopieren = QStringLiteral("Wollen Sie wirklich alle Elemente des Formats kopieren ?");
    QString zielHatElemente =
        QStringLiteral("Das Format hat schon Elemente. Es wird nur in ein Format ohne Elemente kopiert!");
    QString ordnerTitel = QStringLiteral("Ordner der Datenbank sf.fdb, aus der das Format kommt");
    QString duplizieren =
        QStringLiteral("Wollen Sie wirklich alle Elemente verschoben um die obigen Koordinaten duplizieren ?");
    QString keineElementArt = QStringLiteral("Bitte eine Element-Art auswählen!");
    QString keinFeldName = QStringLiteral("Bitte ein Datenfeld auswählen!");
    QString keinDatenTyp = QStringLiteral("Bitte einen Datentyp auswählen!");
    QString keinMusterSatz = QStringLiteral("Die Tabelle des Formats hat keinen Datensatz für das Druckbild!");

    void lese(const SprachTabelle& sprache);
};

// What the list and print format editors share beyond the editor pattern:
// their messages, lenient number fields with a "10-tels mm" label, and
// reading stored elements.
class FormatEditorBasis : public EditorFenster
{
    Q_OBJECT
public:
    FormatEditorBasis(const char* name, const QString& titel, EditorTabelle tabelle, FormatEditor::Art art,
                      const QString& datenbankName, QWidget* hauptfenster);

    FormatEditor::Art art() const { return m_art; }
    const FormatMeldungen& meldungen() const { return m_meldungen; }

protected:
    QString LoeschFrage() const override { return m_meldungen.loeschen; }

    // A label, a number field and the unit label "10-tels mm" in the next row.
    QLineEdit* masszeile(const char* labelName, const QString& label, const char* name, const char* einheitName);
    // Rewrites the fields as the lenient conversions read them: whole numbers,
    // and factors with two decimals. False after a message for a text that is
    // no number at all.
    bool normiereZahlen(const QList<const char*>& ganzzahlen, const QList<const char*>& faktoren);
    // The rows of a query on the database given. Throws DatabaseError.
    static QList<FormatEditor::ElementZeile> leseZeilen(Database& datenbank, const QStringList& sql);
    // Names of the "10-tels mm" labels, for the language table.
    const QList<QByteArray>& einheitLabels() const { return m_einheiten; }
    void leseMeldungen(const SprachTabelle& sprache);

private:
    FormatEditor::Art m_art;
    FormatMeldungen m_meldungen;
    QList<QByteArray> m_einheiten;
};
