// Taking clubs and their shooters over from the federation copy, updating
// every festival club from it, and recomputing all shooters.
#include "vereine/TSFVereine.h"

#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/Altersrang.h"
#include "regeln/NeueNummer.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/SqlGridModell.h"

#include <QDate>
#include <QLineEdit>
#include <QSqlRecord>

namespace {

// A club is identified by name and place together, both quoted by sqlText.
QString vereinsBedingung(const QString& name, const QString& ort)
{
    return QStringLiteral(" WHERE VereinName = ") + sqlText(name) + QStringLiteral(" AND VereinOrt = ") + sqlText(ort);
}

} // namespace

// Saves the club in the form. A new club is inserted; an existing one keeps its stored data. With
// mehrere set, the club list is not reloaded, so a batch caller reloads it once at the end.
void TSFVereine::SpeichereVVAVerein(bool mehrere)
{
    Database& db = m_schuetzen.datenbank();
    const QString name = text("VereinName");
    const QString ort = text("VereinOrt");
    SqlQuery vorhanden(db);
    vorhanden.add(QStringLiteral("SELECT * FROM SFVereine") + vereinsBedingung(name, ort) + QStringLiteral(" ;"));
    vorhanden.open();
    QStringList kategorien;
    // An empty category field is first set to "0" in the form itself. Any value StrengeGanzzahl
    // rejects throws before anything is written.
    for (const char* kat : {"Kat300mG", "Kat50mP", "Kat25mP", "Kat50mG", "Kat10mG", "Kat10mP"}) {
        if (text(kat).trimmed().isEmpty())
            feld(kat)->setText(QStringLiteral("0"));
        const std::optional<int> wert = StrengeGanzzahl(text(kat));
        if (!wert)
            throw KonvertierungsFehler(QStringLiteral("'%1' ist keine gültige ganze Zahl.").arg(text(kat)));
        kategorien << sqlNumber(*wert);
    }
    auto t = [this](const char* feldName) { return sqlText(text(feldName)); };

    if (!vorhanden.next()) {
        // The form field SSVNr goes to column SSVSektNr, and field Kat300mG goes to column
        // Kat300m.
        QString spalten = QStringLiteral("VereinName, VereinOrt, Kurzform, SSVSektNr, Kanton, ZuHanden, Strasse, PLZ, "
                                         "Ort, Mail, TelP, TelG, Kat300m, Kat50mP, Kat25mP, ");
        QStringList werte = {t("VereinName"), t("VereinOrt"), t("Kurzform"), t("SSVNr"), t("Kanton"), t("ZuHanden"),
                             t("Strasse"),    t("PLZ"),       t("Ort"),      t("Mail"),  t("TelP"),   t("TelG")};
        // The first three categories are always written. The other three are written only with
        // m_hatKat50mG, added to columns and values together so both stay in the same order.
        werte << kategorien.mid(0, 3);
        if (m_hatKat50mG) {
            spalten += QStringLiteral("Kat50mG, Kat10mG, Kat10mP, ");
            werte << kategorien.mid(3, 3);
        }
        spalten += QStringLiteral("Bemerkungen");
        werte << t("Bemerkungen");
        db.execute(QStringLiteral("INSERT INTO SFVereine (") + spalten + QStringLiteral(") VALUES (")
                   + werte.join(QStringLiteral(", ")) + QStringLiteral(") ;"));
        if (!mehrere)
            m_schuetzen.VereinsListeNeuLaden();
        return;
    }
    // The club exists: its own data stay, only section and categories come from the federation.
    const std::pair<const char*, const char*> gespeichert[] = {
        {"Kurzform", "Kurzform"}, {"Kanton", "Kanton"}, {"ZuHanden", "ZuHanden"}, {"Strasse", "Strasse"},
        {"PLZ", "PLZ"},           {"Ort", "Ort"},       {"Mail", "Mail"},         {"TelP", "TelP"},
        {"TelG", "TelG"},         {"Bemerkungen", "Bemerkungen"},
    };
    // The form is overwritten with the stored values first. As a result t("Kanton") below reads
    // the stored canton, and Kanton is written back unchanged. SSVNr is not in the list, so the
    // federation's number is what gets written.
    for (const auto& [feldName, spalte] : gespeichert)
        feld(feldName)->setText(vorhanden.value(QString::fromLatin1(spalte)).toString());
    QString saetze = QStringLiteral("UPDATE SFVereine SET SSVSektNr = ") + t("SSVNr") + QStringLiteral(", Kanton = ")
        + t("Kanton") + QStringLiteral(", Kat300m = ") + kategorien.at(0) + QStringLiteral(", Kat50mP = ")
        + kategorien.at(1) + QStringLiteral(", Kat25mP = ") + kategorien.at(2);
    if (m_hatKat50mG)
        saetze += QStringLiteral(", Kat50mG = ") + kategorien.at(3) + QStringLiteral(", Kat10mG = ") + kategorien.at(4)
            + QStringLiteral(", Kat10mP = ") + kategorien.at(5);
    db.execute(saetze + vereinsBedingung(name, ort) + QStringLiteral(" ;"));
}

// For every federation shooter of the section, it updates the festival shooter matched by the
// first six licence characters and the club. Otherwise it inserts a new shooter with a free number
// and resolves the competitions solved in advance.
void TSFVereine::SpeichereVVASchuetzen(const QString& ssvSektNr)
{
    Database& db = m_schuetzen.datenbank();
    const QString ort = text("VereinOrt");
    const QString verein = text("VereinName");
    SqlQuery vva(db);
    vva.add(QStringLiteral("SELECT * FROM VVASchuetzen WHERE SSVSektNr = ") + sqlText(ssvSektNr)
            + QStringLiteral(" ;"));
    vva.open();
    // The age rank is determined against the current year.
    const int jahr = QDate::currentDate().year();
    const QList<AltersKategorie> kategorien = LeseAltersKategorien(db);
    while (vva.next()) {
        const QString gebDat = vva.value(QStringLiteral("GebDat")).toString();
        const QDate geboren = QDate::fromString(gebDat, QStringLiteral("dd.MM.yyyy"));
        // An unreadable birth date throws. Shooters already written in this loop are not undone
        // here.
        if (!geboren.isValid())
            throw KonvertierungsFehler(QStringLiteral("'%1' ist kein gültiges Datum.").arg(gebDat));
        const int jahrgang = geboren.year();
        const Altersrang alter = BestimmeAltersRang(kategorien, jahrgang, jahr);
        const QString lizenz = vva.value(QStringLiteral("LizenzNr")).toString();
        const QString plz = vva.value(QStringLiteral("PLZ")).toString();
        const QString wohnort = vva.value(QStringLiteral("Ort")).toString();
        // Dame is 1 only when the stored value is exactly 1.
        const int dame = vva.value(QStringLiteral("Dame")).toInt() == 1 ? 1 : 0;
        // The first six characters of the licence and the club identify the shooter.
        const QString bedingung = QStringLiteral(" WHERE SUBSTRING ( LizenzNr FROM 1 FOR 6 ) = SUBSTRING ( ")
            + sqlText(lizenz) + QStringLiteral(" FROM 1 FOR 6 ) AND VereinOrt = ") + sqlText(ort)
            + QStringLiteral(" AND VereinName = ") + sqlText(verein);
        SqlQuery festSchuetze(db);
        festSchuetze.add(QStringLiteral("SELECT * FROM SFSchuetzen") + bedingung + QStringLiteral(" ;"));
        festSchuetze.open();
        if (festSchuetze.next()) {
            // Only address, birth data and Dame are updated; name, number and age category stay as
            // stored.
            db.execute(QStringLiteral("UPDATE SFSchuetzen SET PLZ = ") + sqlText(plz) + QStringLiteral(", Ort = ")
                       + sqlText(wohnort) + QStringLiteral(", Jahrgang = ") + sqlNumber(jahrgang)
                       + QStringLiteral(", GebDat = ") + sqlText(gebDat) + QStringLiteral(", Dame = ")
                       + sqlNumber(dame) + bedingung + QStringLiteral(" ;"));
            continue;
        }
        const QString nr = FreieSchuetzenNummer(db, nummernSchema(m_schuetzen.optionen()), {}, lizenz,
                                                AnzahlSchuetzen(db), 25);
        // Sixteen columns and sixteen values in the same order. Strasse and GesamtResultat are
        // NULL, Bemerkungen is an empty string.
        db.execute(QStringLiteral("INSERT INTO SFSchuetzen (Name, Vorname, Nr, Jahrgang, VereinOrt, VereinName, "
                                  "LizenzNr, AltersKat, Altersrang, Strasse, PLZ, Ort, GebDat, Dame, GesamtResultat, "
                                  "Bemerkungen) VALUES (")
                   + QStringList{sqlText(vva.value(QStringLiteral("SName")).toString()),
                                 sqlText(vva.value(QStringLiteral("SVorname")).toString()),
                                 sqlText(nr),
                                 sqlNumber(jahrgang),
                                 sqlText(ort),
                                 sqlText(verein),
                                 sqlText(lizenz),
                                 sqlText(alter.kategorie),
                                 sqlNumber(alter.rang),
                                 QStringLiteral("NULL"),
                                 sqlText(plz),
                                 sqlText(wohnort),
                                 sqlText(gebDat),
                                 sqlNumber(dame),
                                 QStringLiteral("NULL"),
                                 QStringLiteral("''")}
                         .join(QStringLiteral(", "))
                   + QStringLiteral(") ;"));
        // The number is set before LoeseVorgabeStiche, which works with it.
        m_schuetzen.setzeSchuetzeNr(nr);
        LoeseVorgabeStiche(nr);
    }
}

// Does nothing in issfModus. Each window marked vorausGeloest is cleared and solved again for the
// shooter; after that, its double 1 is copied into the further doubles.
void TSFVereine::LoeseVorgabeStiche(const QString& nr)
{
    const AllgEinstellungen& o = m_schuetzen.optionen();
    if (o.issfModus)
        return;
    for (int stichNr = 1; stichNr <= TSFSchuetzen::anzahlStichFenster; ++stichNr) {
        TSFStich* fenster = m_schuetzen.stichFenster(stichNr);
        if (!fenster || !fenster->vorausGeloest())
            continue;
        fenster->LeereStich();
        if (!fenster->NachLoesen(nr))
            continue;
        // Accumulating competitions start with as many doubles as are added up.
        const int doppel = stichNr == 1 && o.stich2KumuliertStich1 ? o.anzahlKumulierteDoppel : 1;
        // INSERT ... SELECT copies every column of the double 1 row and changes only DoppelNr.
        for (int doppelNr = 2; doppelNr <= doppel; ++doppelNr)
            m_schuetzen.datenbank().execute(
                QStringLiteral("INSERT INTO Resultate (SchuetzeNr, StichName, DoppelNr, Distanz, WaffenName, StichNr, "
                               "StichNrProgramm, Resultat, Tiefschuss, SchuesseSortiert, AK, AKGedruckt, "
                               "FS18FigTreffer, Wiederholungen, Nuller, Auszahlung, AuszeichnungStufe, "
                               "AuszeichnungArt, DoppelGeld, Munition, Limite1) SELECT SchuetzeNr, StichName, ")
                + sqlNumber(doppelNr)
                + QStringLiteral(", Distanz, WaffenName, StichNr, StichNrProgramm, Resultat, Tiefschuss, "
                                 "SchuesseSortiert, AK, AKGedruckt, FS18FigTreffer, Wiederholungen, Nuller, "
                                 "Auszahlung, AuszeichnungStufe, AuszeichnungArt, DoppelGeld, Munition, Limite1 "
                                 "FROM Resultate WHERE SchuetzeNr = ")
                + sqlText(nr) + QStringLiteral(" AND StichName = ") + sqlText(fenster->stichName())
                + QStringLiteral(" AND DoppelNr = 1 ;"));
    }
}

// Takes over one federation section: club fields, the club row, then its shooters. When the
// section has no row, nothing is saved. The shooter list is still re-sorted afterwards.
void TSFVereine::UebernimmVVAVerein(const QString& ssvSektNr)
{
    fuehreAus([&] {
        LerneSpalten();
        SqlQuery vva(m_schuetzen.datenbank());
        vva.add(QStringLiteral("SELECT * FROM VVAVereine WHERE SSVSektNr = ") + sqlText(ssvSektNr)
                + QStringLiteral(" ;"));
        vva.open();
        if (!vva.next())
            return;
        QVariantMap zeile;
        const QStringList namen = vva.columnNames();
        // Column names are upper-cased as keys for FuelleFelder, as in
        // ButtonAlleVereineAktualisierenClick.
        for (int i = 0; i < namen.size(); ++i)
            zeile.insert(namen.at(i).toUpper(), vva.value(i));
        FuelleFelder(zeile, true);
        // false: this single save reloads the club list itself.
        SpeichereVVAVerein(false);
        SpeichereVVASchuetzen(ssvSektNr);
    });
    m_schuetzen.SchuetzenListeAlfabetisch();
}

// After confirmation it leaves VVA mode, loads the club list and saves each row through the form
// fields. The club list is reloaded once at the end.
void TSFVereine::ButtonAlleVereineAktualisierenClick()
{
    if (!Dialoge::aktuell().frage(QStringLiteral("Wollen Sie wirklich alle Vereine neu laden ?")))
        return;
    m_vvaModus = false;
    ZeigeListenModus();
    LadeVereinsListe();
    // The row count is taken once, before the loop.
    const int anzahl = m_liste->anzahlZeilen();
    fuehreAus([&] {
        for (int zeile = 0; zeile < anzahl; ++zeile) {
            const QSqlRecord satz = m_liste->record(zeile);
            QVariantMap werte;
            for (int i = 0; i < satz.count(); ++i)
                werte.insert(satz.fieldName(i).toUpper(), satz.value(i));
            FuelleFelder(werte, true);
            SpeichereVVAVerein(true);
            // SSVNr was filled from this row and is not overwritten by SpeichereVVAVerein, so the
            // shooters saved are those of this row's section.
            SpeichereVVASchuetzen(text("SSVNr"));
        }
    });
    m_schuetzen.VereinsListeNeuLaden();
}

void TSFVereine::ButtonAlleNeuRechnenClick()
{
    // Text 805 comes from the language table, with the German text as fallback.
    if (!Dialoge::aktuell().frage(
            m_schuetzen.sprache().text(805, QStringLiteral("Wollen Sie wirklich alle Schützen neu rechnen ?"))))
        return;
    m_schuetzen.AlleNeuSpeichern();
}
