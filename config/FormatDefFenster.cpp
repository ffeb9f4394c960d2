/*
 * Builds the mask rows both format editors share (mask list, format name, read-only table) and the
 * copy rows a subclass adds with baueKopierZeilen below its own fields. The bound fields feed
 * kontext for the element window and the checks before a save. Deleting removes a format's
 * elements before the format row. Copying reads the elements of a source format, from this event
 * database or from the sf.fdb of another folder, and writes them under the current mask and
 * format, after deleting the target's own elements when the subclass's question asks to replace
 * them.
 */
#include "FormatDefFenster.h"

#include "FormatElementFenster.h"
#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

FormatDefFenster::FormatDefFenster(const char* name, const QString& titel, EditorTabelle tabelle,
                                   FormatEditor::Art art, const QString& datenbankName, QWidget* hauptfenster)
    : FormatEditorBasis(name, titel, std::move(tabelle), art, datenbankName, hauptfenster)
{
    // Rows go below those the base class has already laid out.
    const int zeile = maske()->rowCount();
    maske()->addWidget(beschriftung(this, "LabelMaske", QStringLiteral("Maske")), zeile, 0);
    auto* masken = neu<QComboBox>(this, "MaskenName");
    masken->addItems(FormatEditor::maskenNamen());
    maske()->addWidget(masken, zeile, 1);
    binde(masken, QStringLiteral("MaskenName"), -1);
    binde(textZeile("LabelFormat", QStringLiteral("Format-Name"), "FormatName"), QStringLiteral("FormatName"),
          QString());
    auto* tabelleFeld = textZeile("LabelTabelle", QStringLiteral("Tabelle"), "TabellenName");
    tabelleFeld->setReadOnly(true);
    binde(tabelleFeld, QStringLiteral("TabellenName"), QString());
    // A cleared selection (index -1) passes an empty mask, so the subclass can empty the dependent
    // fields.
    connect(masken, &QComboBox::currentIndexChanged, this, [this, masken] {
        MaskeGewaehlt(masken->currentIndex() < 0 ? QString() : masken->currentText());
    });
}

void FormatDefFenster::baueKopierZeilen(const char* elementeText)
{
    // Called after the subclass's own fields, since it appends at the current row count.
    int zeile = maske()->rowCount();
    auto* elemente = knopf(this, "ButtonElemente", QString::fromUtf8(elementeText));
    maske()->addWidget(elemente, zeile, 0, 1, 3);
    ++zeile;
    auto* kopieren = knopf(this, "ButtonKopieren", QStringLiteral("Kopiere alle Elemente aus dem Format:"));
    maske()->addWidget(kopieren, zeile, 0);
    maske()->addWidget(neu<QLineEdit>(this, "KopierFormat"), zeile, 1, 1, 2);
    ++zeile;
    auto* ordner = knopf(this, "ButtonDirectory", QStringLiteral("Wähle anderen Ordner, wo Format herkommt"));
    maske()->addWidget(ordner, zeile, 0);
    maske()->addWidget(neu<QLineEdit>(this, "KopierDirectory"), zeile, 1, 1, 2);
    connect(elemente, &QPushButton::clicked, this, &FormatDefFenster::ButtonElementeClick);
    connect(kopieren, &QPushButton::clicked, this, &FormatDefFenster::ButtonKopierenClick);
    connect(ordner, &QPushButton::clicked, this, &FormatDefFenster::ButtonDirectoryClick);
}

void FormatDefFenster::zeigeGemeinsameTexte(const SprachTabelle& sprache)
{
    leseMeldungen(sprache);
    wendeSpracheAn(this, sprache,
                   {{687, "LabelMaske"},
                    {688, "LabelFormat"},
                    {702, "LabelTabelle"},
                    {712, "ButtonKopieren"},
                    {713, "ButtonDirectory"}});
}

FormatKontext FormatDefFenster::kontext() const
{
    FormatKontext k;
    k.maske = eingabe("MaskenName");
    k.format = eingabe("FormatName");
    k.tabelle = eingabe("TabellenName");
    // Only some editors have a sub-table field; without it the sub-table stays empty.
    if (auto* unter = steuerelement<QLineEdit>(this, "SubTabellenName"))
        k.unterTabelle = unter->text();
    try {
        k.basisFaktor = DezimalAusText(eingabe("BasisSchriftGroesse"), FormatEinstellungen{});
    } catch (const KonvertierungsFehler&) {
        k.basisFaktor = 0;
    }
    return k;
}

bool FormatDefFenster::MaskeUndFormatGegeben()
{
    if (eingabe("MaskenName").isEmpty())
        return fehler(meldungen().keineMaske, QStringLiteral("MaskenName"));
    // Blanks alone count as no format name.
    if (eingabe("FormatName").trimmed().isEmpty())
        return fehler(meldungen().keinFormat, QStringLiteral("FormatName"));
    return true;
}

bool FormatDefFenster::pruefeFormat(const QList<const char*>& ganzzahlen, const QList<const char*>& faktoren)
{
    // The number fields are normalised only when mask and format are given.
    return MaskeUndFormatGegeben() && normiereZahlen(ganzzahlen, faktoren);
}

QList<QStringList> FormatDefFenster::LoeschAnweisungen(const Werte& schluessel) const
{
    const QString elementTabelle = FormatEditor::elementTabelle(art()).name;
    // The key values are already SQL literals, so they go in as they are; the elements are deleted
    // before the format row they belong to.
    const QString bedingung = QStringLiteral("WHERE MaskenName = %1 AND FormatName = %2 ;")
                                  .arg(schluessel.value(QStringLiteral("MaskenName")),
                                       schluessel.value(QStringLiteral("FormatName")));
    return {{QStringLiteral("DELETE FROM ") + elementTabelle, bedingung},
            {QStringLiteral("DELETE FROM ") + tabelle().name, bedingung}};
}

void FormatDefFenster::SetzeEigeneLeerwerte()
{
    setzeText("KopierFormat", QString());
    setzeText("KopierDirectory", QString());
}

void FormatDefFenster::ButtonElementeClick()
{
    // Nothing happens before an element window has been set.
    if (m_elemente)
        m_elemente->ZeigeFormat(kontext());
}

void FormatDefFenster::ButtonDirectoryClick()
{
    // The dialog starts at the folder typed; cancelling leaves the field unchanged.
    const QString ordner = Dialoge::aktuell().ordnerWaehlen(meldungen().ordnerTitel, eingabe("KopierDirectory"));
    if (!ordner.isEmpty())
        setzeText("KopierDirectory", ordner);
}

QList<FormatEditor::ElementZeile> FormatDefFenster::elemente(Database& datenbank, const QString& format)
{
    const QString maske = eingabe("MaskenName");
    return leseZeilen(datenbank, formatElementeSql(FormatEditor::elementTabelle(art()).name, maske, format));
}

void FormatDefFenster::ButtonKopierenClick()
{
    if (!MaskeUndFormatGegeben())
        return;
    const QString maske = eingabe("MaskenName");
    const QString ziel = eingabe("FormatName");
    const QString quelle = eingabe("KopierFormat");
    const QString ordner = eingabe("KopierDirectory").trimmed();
    try {
        // The target is read first, so the question can say whether existing elements would be
        // replaced.
        const bool zielHatElemente = !elemente(datenbank(), ziel).isEmpty();
        bool ersetzen = false;
        if (!KopieBestaetigt(zielHatElemente, ersetzen))
            return;
        QList<FormatEditor::ElementZeile> zeilen;
        if (ordner.isEmpty()) {
            zeilen = elemente(datenbank(), quelle);
        } else {
            // The other festival's database is only read, through a connection of its own.
            const QString name = Database::eventDatabaseName(ordner);
            // Only a local path is checked for the file; a server name goes straight to the
            // connection.
            if (!Database::isRemote(name) && !QFileInfo::exists(name)) {
                fehler(QStringLiteral("Im Ordner %1 gibt es keine Datenbank sf.fdb").arg(ordner),
                       QStringLiteral("KopierDirectory"));
                return;
            }
            Database andere(name);
            andere.open();
            zeilen = elemente(andere, quelle);
        }
        // Checked before anything is deleted: a missing source leaves the target as it was.
        if (zeilen.isEmpty()) {
            fehler(QStringLiteral("Format ") + quelle + QStringLiteral(" existiert nicht"),
                   QStringLiteral("KopierFormat"));
            return;
        }
        const EditorTabelle elementTabelle = FormatEditor::elementTabelle(art());
        QStringList anweisungen;
        // Without replacing, the target's elements are not deleted first.
        if (zielHatElemente && ersetzen)
            anweisungen.append(QStringLiteral("DELETE FROM %1 \nWHERE MaskenName = %2 \nAND   FormatName = %3 ;")
                                   .arg(elementTabelle.name, sqlText(maske), sqlText(ziel)));
        for (const FormatEditor::ElementZeile& zeile : zeilen)
            anweisungen.append(
                FormatEditor::kopieAnweisung(elementTabelle, zeile, maske, ziel).join(QLatin1Char('\n')));
        // The statements run in the list's order, the delete first.
        datenbank().executeAll(anweisungen);
    } catch (const DatabaseError& fehlerhaft) {
        // Errors of reading either database and of writing are shown in the same way.
        Dialoge::aktuell().datenbankFehler(fehlerhaft);
    }
}
