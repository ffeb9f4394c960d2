// The club record: loading a row, the checks, saving, deleting with the
// club's shooters, and clearing.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"
#include "text/Latin1.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableView>

namespace {

// The category fields and their columns; the last three only where the table has them.
const std::pair<const char*, const char*> kategorieFelder[] = {
    {"Kat300mG", "KAT300M"}, {"Kat50mP", "KAT50MP"}, {"Kat25mP", "KAT25MP"},
    {"Kat50mG", "KAT50MG"},  {"Kat10mG", "KAT10MG"}, {"Kat10mP", "KAT10MP"},
};

} // namespace

// Fills the form from one row whose keys are upper-case column names. A federation row sets Ort
// from the club's town. The Stammsektion box is set only from a festival row; for a federation row
// it keeps its current state.
void TSFVereine::FuelleFelder(const QVariantMap& zeile, bool ausVVA)
{
    // A missing key yields an invalid QVariant, whose text is empty, so a column absent from the
    // row empties the field instead of failing.
    auto wert = [&](const char* spalte) { return zeile.value(QString::fromLatin1(spalte)).toString(); };
    feld("VereinName")->setText(wert("VEREINNAME"));
    feld("VereinOrt")->setText(wert("VEREINORT"));
    feld("SSVNr")->setText(wert("SSVSEKTNR"));
    feld("Kanton")->setText(wert("KANTON"));
    if (ausVVA) {
        feld("Ort")->setText(wert("VEREINORT"));
        // The federation has no remarks; the last club's must not pass to a new one.
        for (const char* name : {"Kurzform", "ZuHanden", "Strasse", "PLZ", "Mail", "TelP", "TelG", "Bemerkungen"})
            feld(name)->clear();
    } else {
        const std::pair<const char*, const char*> texte[] = {
            {"Kurzform", "KURZFORM"}, {"ZuHanden", "ZUHANDEN"}, {"Strasse", "STRASSE"}, {"PLZ", "PLZ"},
            {"Ort", "ORT"},           {"Mail", "MAIL"},         {"TelP", "TELP"},       {"TelG", "TELG"},
            {"Bemerkungen", "BEMERKUNGEN"},
        };
        for (const auto& [name, spalte] : texte)
            feld(name)->setText(wert(spalte));
        // Any STAMMSEKTION other than 1, or no such column (toInt then gives 0), leaves the box
        // unchecked.
        findChild<QCheckBox*>(QStringLiteral("CheckBoxStammsektion"))
            ->setChecked(zeile.value(QStringLiteral("STAMMSEKTION")).toInt() == 1);
    }
    for (const auto& [name, spalte] : kategorieFelder) {
        const QString key = QString::fromLatin1(spalte);
        // A category column the table lacks is skipped, so that field keeps whatever it already
        // showed.
        if (!zeile.contains(key))
            continue;
        const QVariant kategorie = zeile.value(key);
        // A NULL category is shown as "0" so that DatenOk later finds a number there. The field
        // Kat300mG is filled from column KAT300M.
        feld(name)->setText(kategorie.isNull() ? QStringLiteral("0") : kategorie.toString());
    }
}

void TSFVereine::DBGridSFDblClick()
{
    // The row is -1 when the grid has no current index, and then nothing is loaded.
    const int zeile = m_grid->currentIndex().row();
    if (zeile < 0)
        return;
    const QSqlRecord satz = m_liste->record(zeile);
    QVariantMap werte;
    // Names are upper-cased so that FuelleFelder finds its keys whatever case the driver reports
    // the columns in.
    for (int i = 0; i < satz.count(); ++i)
        werte.insert(satz.fieldName(i).toUpper(), satz.value(i));
    // m_vvaModus also tells which list the grid is showing, and so which kind of row this is.
    FuelleFelder(werte, m_vvaModus);
    if (!m_vvaModus)
        return;
    // A federation club is taken over at once, with its shooters.
    if (!fuehreAus([&] {
            SpeichereVVAVerein(false);
            // The section number comes from the field that FuelleFelder has just filled from
            // SSVSEKTNR. If saving the club fails, fuehreAus stops before the shooters are saved.
            SpeichereVVASchuetzen(text("SSVNr"));
        }))
        return;
    // The shooters' list is refreshed only when both the club and its shooters were saved.
    m_schuetzen.SchuetzenListeAlfabetisch();
}

bool TSFVereine::DatenOk()
{
    // Each check ends with `return abgelehnt(...)`: it shows the message, puts the focus on the
    // offending field and returns false.
    auto abgelehnt = [this](const QString& meldung, const char* feldName) {
        Dialoge::aktuell().fehler(meldung);
        feld(feldName)->setFocus();
        return false;
    };
    // When several fields are empty, the focus goes to the first in the order name, town, short
    // form. For example, a filled name with an empty town and short form focuses VereinOrt.
    if (text("VereinOrt").isEmpty() || text("VereinName").isEmpty() || text("Kurzform").isEmpty())
        return abgelehnt(QStringLiteral("Vereinsbezeichnung, Ort und Kurzform dürfen nicht leer sein"),
                         text("VereinName").isEmpty() ? "VereinName"
                                                      : (text("VereinOrt").isEmpty() ? "VereinOrt" : "Kurzform"));
    if (text("SSVNr").isEmpty())
        return abgelehnt(QStringLiteral("Die SSV-Nr. darf nicht leer sein"), "SSVNr");
    // The groups copy the club's name and town into their 8-bit columns.
    for (const auto& [name, label] : {std::pair{"VereinName", "LabelVereinName"}, {"VereinOrt", "LabelVereinOrt"}})
        if (!passtInLatin1(text(name)))
            return abgelehnt(latin1Meldung(m_schuetzen.sprache(), findChild<QLabel*>(QLatin1String(label))->text(),
                                           text(name)),
                             name);
    // All six go into the statement as numbers, so each must be one.
    for (const auto& [name, spalte] : kategorieFelder) {
        // An empty category is written back into the form as "0". The save statement relies on
        // every category field already holding a valid integer.
        QLineEdit* kategorie = feld(name);
        if (kategorie->text().trimmed().isEmpty())
            kategorie->setText(QStringLiteral("0"));
        const std::optional<int> wert = StrengeGanzzahl(kategorie->text());
        if (!wert)
            return abgelehnt(QStringLiteral("'%1' ist keine gültige ganze Zahl.").arg(kategorie->text()), name);
        // Both ends are allowed: 0 and 19 pass, while -1 and 20 are rejected. All six fields are
        // checked, even where the table lacks the last three columns.
        if (*wert < 0 || *wert > 19)
            return abgelehnt(QStringLiteral("Kategorien müssen zwischen 0 und 19 sein "), name);
    }
    return true;
}

void TSFVereine::ButtonSpeichernClick()
{
    // This check must come first: kat dereferences StrengeGanzzahl without testing it, because
    // DatenOk has already proven each category to be an integer.
    if (!DatenOk())
        return;
    auto t = [this](const char* name) { return sqlText(text(name)); };
    auto kat = [this](const char* name) { return sqlNumber(*StrengeGanzzahl(text(name))); };
    const bool stamm = findChild<QCheckBox*>(QStringLiteral("CheckBoxStammsektion"))->isChecked();
    // The column list and the value list are built side by side. Each piece appended to spalten
    // needs a matching piece in werte, in the same order. Each piece ends in ", " except the final
    // Bemerkungen.
    QString spalten = QStringLiteral("VereinName, VereinOrt, Kurzform, SSVSektNr, Kanton, ZuHanden, Strasse, PLZ, "
                                     "Ort, Mail, TelP, ");
    QString werte = QStringList{t("VereinName"), t("VereinOrt"), t("Kurzform"), t("SSVNr"), t("Kanton"),
                                t("ZuHanden"), t("Strasse"), t("PLZ"), t("Ort"), t("Mail"), t("TelP")}
                        .join(QStringLiteral(", "))
        + QStringLiteral(", ");
    // The checkbox is written only when LerneSpalten found the column; otherwise its state is not
    // saved.
    if (m_hatStammsektion) {
        spalten += QStringLiteral("Stammsektion, ");
        werte += sqlNumber(stamm ? 1 : 0) + QStringLiteral(", ");
    }
    // The form field Kat300mG is stored in column Kat300m.
    spalten += QStringLiteral("TelG, Kat300m, Kat50mP, Kat25mP, ");
    werte += QStringList{t("TelG"), kat("Kat300mG"), kat("Kat50mP"), kat("Kat25mP")}.join(QStringLiteral(", "))
        + QStringLiteral(", ");
    // The one flag m_hatKat50mG governs all three columns, so the table is taken to have either
    // all of them or none.
    if (m_hatKat50mG) {
        spalten += QStringLiteral("Kat50mG, Kat10mG, Kat10mP, ");
        werte += QStringList{kat("Kat50mG"), kat("Kat10mG"), kat("Kat10mP")}.join(QStringLiteral(", "))
            + QStringLiteral(", ");
    }
    spalten += QStringLiteral("Bemerkungen");
    werte += t("Bemerkungen");
    if (!fuehreAus([&] {
            // UPDATE OR INSERT updates the row with the same key if there is one and inserts a new
            // row otherwise, so saving an existing club overwrites it.
            m_schuetzen.datenbank().execute(QStringLiteral("UPDATE OR INSERT INTO SFVereine (") + spalten
                                            + QStringLiteral(") VALUES (") + werte + QStringLiteral(") ;"));
        }))
        return;
    // The list is reloaded only after the statement succeeded.
    LadeVereinsListe();
}

bool TSFVereine::VereinVorhanden(const QString& name, const QString& ort)
{
    // True when at least one club row has exactly this name and town.
    SqlQuery query(m_schuetzen.datenbank());
    query.add(QStringLiteral("SELECT * FROM SFVereine WHERE VereinName = ") + sqlText(name)
              + QStringLiteral(" AND VereinOrt = ") + sqlText(ort) + QStringLiteral(" ;"));
    query.open();
    return query.next();
}

void TSFVereine::ButtonLoeschenClick()
{
    const QString name = text("VereinName");
    const QString ort = text("VereinOrt");
    // Without both a name and a town, nothing is deleted and no message is shown.
    if (name.isEmpty() || ort.isEmpty())
        return;
    // One condition serves the shooters, the competition rows and the club, so all of them are
    // matched on the same name and town.
    const QString bedingung =
        QStringLiteral(" WHERE VereinName = ") + sqlText(name) + QStringLiteral(" AND VereinOrt = ") + sqlText(ort);
    fuehreAus([&] {
        // An unknown club returns silently, before any question is asked.
        if (!VereinVorhanden(name, ort))
            return;
        if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich den Eintrag in der Datenbank löschen ?")))
            return;
        SqlQuery schuetzen(m_schuetzen.datenbank());
        schuetzen.add(QStringLiteral("SELECT * FROM SFSchuetzen") + bedingung + QStringLiteral(" ;"));
        schuetzen.open();
        QStringList nummern;
        // The shooters' numbers are collected first, because the result rows are deleted by
        // shooter number.
        while (schuetzen.next())
            nummern << schuetzen.value(QStringLiteral("Nr")).toString();
        QStringList anweisungen;
        if (!nummern.isEmpty()) {
            if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie den Verein und die zugehörigen ")
                                          + QString::number(nummern.size())
                                          + QStringLiteral(" Schützen samt allfälligen Resultaten wirklich löschen ?")))
                return;
            // Each shooter's shots and results are deleted before the shooter rows that list them.
            for (const QString& nr : nummern) {
                anweisungen << QStringLiteral("DELETE FROM EinzelSchuesse WHERE SchuetzeNr = ") + sqlText(nr)
                        + QStringLiteral(" ;");
                anweisungen << QStringLiteral("DELETE FROM Resultate WHERE SchuetzeNr = ") + sqlText(nr)
                        + QStringLiteral(" ;");
            }
            // The shooters are deleted only when there are some, and only after the second
            // question was answered yes.
            anweisungen << QStringLiteral("DELETE FROM SFSchuetzen") + bedingung + QStringLiteral(" ;");
        }
        anweisungen << QStringLiteral("DELETE FROM SFVereinsWettkampf") + bedingung + QStringLiteral(" ;");
        anweisungen << QStringLiteral("DELETE FROM SFVereine") + bedingung + QStringLiteral(" ;");
        // A club half deleted would leave shooters without results, so all or nothing.
        m_schuetzen.datenbank().executeAll(anweisungen);
        // The form is cleared only when every statement succeeded; after an error it still shows
        // the club.
        ButtonLeerenClick();
    });
}

void TSFVereine::ButtonLeerenClick()
{
    findChild<QCheckBox*>(QStringLiteral("CheckBoxStammsektion"))->setChecked(false);
    for (const char* name : {"VereinName", "VereinOrt", "SSVNr", "Kanton", "ZuHanden", "Strasse", "PLZ", "Ort",
                             "Mail", "TelP", "TelG", "Bemerkungen"})
        feld(name)->clear();
    // The short form defaults to "SG", so a new club passes the short-form check unless it is
    // cleared.
    feld("Kurzform")->setText(QStringLiteral("SG"));
    // All six, so that a new club does not inherit the last club's categories.
    for (const auto& [name, spalte] : kategorieFelder)
        feld(name)->setText(QStringLiteral("0"));
    // The list is reloaded here, so deleting, which calls this method, also refreshes the grid.
    LadeVereinsListe();
}
