/*
 * Holds the code the two format editors share. The message set is refilled from the language
 * table. Measurement rows get a unit label whose name is kept for later translation. Number fields
 * are rewritten in normalised form, and element rows are read from an SQL query.
 */
#include "FormatEditorBasis.h"

#include "Steuerelemente.h"

#include "db/SqlQuery.h"
#include "text/Konverter.h"
#include "text/SprachTabelle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

void FormatMeldungen::lese(const SprachTabelle& sprache)
{
    // A default-constructed set carries the built-in texts. Each one is handed to the lookup
    // together with its number, so the language table can replace it.
    const FormatMeldungen eingebaut;
    loeschen = sprache.text(574, eingebaut.loeschen);
    keineMaske = sprache.text(746, eingebaut.keineMaske);
    keinFormat = sprache.text(747, eingebaut.keinFormat);
    listeKopieren = sprache.text(748, eingebaut.listeKopieren);
    elementeErsetzen = sprache.text(749, eingebaut.elementeErsetzen);
    druckKopieren = sprache.text(750, eingebaut.druckKopieren);
    zielHatElemente = sprache.text(751, eingebaut.zielHatElemente);
    ordnerTitel = sprache.text(752, eingebaut.ordnerTitel);
    duplizieren = sprache.text(753, eingebaut.duplizieren);
    keineElementArt = sprache.text(754, eingebaut.keineElementArt);
    keinFeldName = sprache.text(755, eingebaut.keinFeldName);
    keinDatenTyp = sprache.text(756, eingebaut.keinDatenTyp);
    keinMusterSatz = sprache.text(757, eingebaut.keinMusterSatz);
}

FormatEditorBasis::FormatEditorBasis(const char* name, const QString& titel, EditorTabelle tabelle,
                                     FormatEditor::Art art, const QString& datenbankName, QWidget* hauptfenster)
    : EditorFenster(name, titel, std::move(tabelle), datenbankName, hauptfenster)
    , m_art(art)
{
}

QLineEdit* FormatEditorBasis::masszeile(const char* labelName, const QString& label, const char* name,
                                        const char* einheitName)
{
    QLineEdit* feld = textZeile(labelName, label, name);
    // rowCount() - 1 is the row textZeile has just appended, so the unit label lands in column 2
    // beside the field.
    maske()->addWidget(beschriftung(this, einheitName, QStringLiteral("10-tels mm")), maske()->rowCount() - 1, 2);
    // Collected so the language pass can give every unit label the same translated text.
    m_einheiten.append(QByteArray(einheitName));
    return feld;
}

bool FormatEditorBasis::normiereZahlen(const QList<const char*>& ganzzahlen, const QList<const char*>& faktoren)
{
    const FormatEinstellungen punkt;
    // Remembers the field being converted, so the catch can name it in the message.
    const char* feld = nullptr;
    try {
        for (const char* name : ganzzahlen) {
            feld = name;
            setzeText(name, QString::number(ZahlAusText(eingabe(name))));
        }
        for (const char* name : faktoren) {
            feld = name;
            // Factors are written with two decimals: an entry read as 1 becomes "1.00".
            setzeText(name, QString::number(DezimalAusText(eingabe(name), punkt), 'f', 2));
        }
    } catch (const KonvertierungsFehler& fehlerhaft) {
        return fehler(fehlerhaft.meldung(), QLatin1String(feld));
    }
    return true;
}

QList<FormatEditor::ElementZeile> FormatEditorBasis::leseZeilen(Database& datenbank, const QStringList& sql)
{
    SqlQuery abfrage(datenbank);
    abfrage.lines() = sql;
    abfrage.open();
    QList<FormatEditor::ElementZeile> zeilen;
    while (abfrage.next())
        zeilen.append(aktuelleZeile(abfrage));
    return zeilen;
}

void FormatEditorBasis::leseMeldungen(const SprachTabelle& sprache)
{
    m_meldungen.lese(sprache);
}
