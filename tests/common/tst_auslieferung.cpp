// The data a new installation starts with: the general parameter rows, the
// reference rows and the field dictionary of a newly created event database,
// and the three language tables of the data folder.

#include "TestDatenbank.h"

#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "settings/AllgEinstellungen.h"
#include "text/SprachTabelle.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every entry number the two programs read, by window or purpose.
const QList<QPair<int, int>> gelieseneEintraege{
    // registration window: captions, grid titles, selection box, mode suffixes, messages
    {98, 98}, {304, 304}, {317, 317}, {321, 321}, {352, 359}, {364, 366}, {370, 371}, {376, 376},
    {380, 380}, {398, 399}, {401, 402}, {434, 434}, {450, 450}, {453, 471}, {487, 487}, {489, 492},
    {498, 501},
    // language button of both programs
    {311, 312},
    // settings dialog
    {426, 427}, {429, 430}, {440, 443}, {446, 446}, {493, 495},
    // result entry windows and their messages
    {316, 316}, {322, 322}, {325, 325}, {331, 331}, {334, 334}, {350, 350}, {361, 361}, {386, 386},
    {389, 389}, {472, 481}, {496, 496},
    // clubs window, and the grid hints of the configuration windows
    {503, 504}, {515, 516}, {520, 520}, {522, 522}, {536, 536},
    // configuration hub
    {602, 620},
    // clearing window, shot accounting, imports
    {658, 667}, {669, 671}, {679, 683}, {685, 685},
    // general parameters editor
    {574, 574}, {672, 677}, {686, 686}, {795, 795},
    // list and print format editors
    {437, 437}, {687, 757},
    // names outside the 8-bit columns, text in a number search
    {780, 781},
    // typed numbers a field cannot hold; unsaved input about to be replaced; Italian on the language button;
    // the results server's search; recomputing all shooters
    {782, 792},
    // titles of the grid columns; typed results and shots beyond what a competition allows
    {764, 779},
    // recomputing all shooters; saves of several desks at once
    {800, 800}, {200, 202},
    // the clubs' registration portal
    {890, 949},
    // the handbook opened with F1
    {950, 950},
    // a database's refusal explained
    {960, 972},
    // pages of the results server
    {796, 799},
    // result windows' prices, the clubs, groups and query windows
    {801, 889},
    // loading the postal codes
    {758, 761},
    // captions and titles of the configuration program's editors
    {1001, 1047}, {1050, 1109},
    // relays booked by the clubs and the editor of the shooting times
    {1110, 1129},
    // the desk's take-over of the clubs' online registrations
    {1130, 1149},
    // the clubs' access to the registration portal
    {1150, 1169},
    // the query window's fields in words; grid titles, messages and questions of the configuration program's editors
    {973, 999}, {1048, 1049}, {1170, 1185},
    // the spectator pages' ranking titles, column heads and footers
    {1186, 1200},
};

QSet<int> eintragsNummern()
{
    QSet<int> nummern;
    for (const auto& [von, bis] : gelieseneEintraege)
        for (int nr = von; nr <= bis; ++nr)
            nummern.insert(nr);
    return nummern;
}

// The built-in German texts the German table repeats, so that German users
// see the designed captions whether or not the table is present.
const QList<QPair<int, const char*>> eingebauteTexte{
    {98, "Wettkampf"}, {304, "Schützen-Nr."}, {352, "Resultate -->"}, {354, "Name"}, {355, "Vorname"},
    {356, "Strasse"}, {357, "PLZ, Ort"}, {358, "Jahrgang"}, {359, "Verein"}, {361, "Kranz"},
    {398, "Speichern / Karte drucken"}, {399, "Schütze löschen"}, {401, "(Doppelklick oder max. 3"},
    {402, "Eintrag auswählen      ==>"}, {426, "Laufwerk für Datensicherung"},
    {427, "Laufwerk / Ordner für Datensicherung wählen"}, {429, "Drucker einrichten"},
    {430, "Aenderungen Speichern"}, {434, "Speichern / Standblatt drucken"}, {437, "EXCEL-Export"},
    {440, "Zugriff übers Netzwerk: Ordner der Datenbank via Netzwerk"},
    {441, "PC + Ordner für Netzwerkzugriff wählen"},
    {443, "Maske automatisch leeren nach Speichern + Stbl. drucken"},
    {446, "Maske mit Rollbalken für kleinen Bildschirm"}, {450, "Bemerkungen"},
    {456, "Buchst. in Name eingeben)"}, {457, "Lizenz-Nr."}, {458, "Datum"}, {459, "Geb.Dat."},
    {460, "Gesamtresultat"}, {461, "Alle Schützen"}, {462, "Nur Wettkampf"}, {463, "Nur 1 Verein"},
    {464, "1 Verein + Gruppen"}, {465, "Telefon"}, {466, "Einträge"}, {467, "Alfabetische Liste"},
    {469, "Vereine"}, {470, "Einfache Suche: Wert ins Feld, dann F8"},
    {471, "Such-Anfrage stellen"}, {473, "Kranzkarte"}, {474, "nichts"}, {481, "Löschen"}, {487, "Mail"},
    {493, "Falls für Obligatorisch und Feldschiessen eingestellt:"},
    {494, "Standblatt / Karte drucken für Obligatorisch"}, {495, "Standblatt / Karte drucken für Feldschiessen"},
    {498, "Speichern / Spezial-Druck"}, {499, "Alle Standblätter des Wettkampfs drucken"},
    {500, "Matrikel-Nr."}, {501, "Grad, Einteilung"}, {516, "Verein aus VVA laden -->"},
    {520, "Eintrag auswählen ==>"}, {536, "(Doppelklick)"}, {602, "Stiche / Wettkämpfe"},
    {603, "Kranzlimiten"}, {604, "Auszahlungen"}, {605, "Wettkampf-Vorlagen"}, {606, "Pflicht-Tabellen"},
    {607, "Distanzen"}, {608, "Waffenarten"}, {609, "Alters-Kategorien"}, {610, "Kategorie-Namen"},
    {611, "Waffen-Kategorien"}, {612, "Gruppen-Arten"}, {613, "Allgemeine Einstellungen"},
    {614, "Druckformate"}, {615, "Listenformate"},
    {616, "Datenbank Schützenfest aus Sicherungskopie wiederherstellen"},
    {617, "VVA-Daten aus CSV-File laden für"}, {618, "VVA-Daten löschen"}, {619, "Vovazidurarad leeren"},
    {620, "Gruppen-Preise"}, {658, "Vovazidurarad initialisieren"},
    {659, "Alle Vereine, Gruppen, Schützen löschen"}, {660, "Alle Gruppen, Schützen löschen, Vereine behalten"},
    {661, "Alle Resultate inkl. gelöste Stiche löschen, Schützen und Vereine behalten"},
    {662, "Alle Resultate auf 0 setzen, Einzelschüsse löschen, gelöste Stiche behalten"},
    {663, "Visualisierung initialisieren"},
    {664, "Visualisiert-Markierung bei allen Schützen löschen (Scheibenbild-Programm spielt noch mal alle "
          "Schützen durch)"},
    {665, "Schussabrechnung initialisieren"}, {666, "Passen- und Schuss-Tabelle neu erzeugen"},
    {667, "Schussabrechnung leeren (Passen und Schüsse)"},
    {669, "Schützen vom Obligatorisch / Feldschiessen ab Datei \"op.txt\" aus Version 3.x einlesen (Verein muss "
          "vorhanden sein)"},
    {670, "Vereins- und Schützen-Adressen vom nebenstehenden Ordner transferieren (Vereine und Schützen müssen "
          "vorgängig geladen sein)"},
    {671, "Wähle Ordner der alten Datenbank"}, {672, "Parameter"}, {673, "Text des Parameters"},
    {674, "Einstellwert ganzzahlig"}, {675, "Einstellwert mit Kommastellen"}, {676, "Optionen"},
    {677, "Beschreibung"}, {692, "Grund-Schriftgrösse (normal etwa 1.0)"}, {698, "10-tels mm"},
    {699, "Seitennr. drucken"}, {700, "im Querformat drucken"},
    {701, "Einzelne Listenelemente definieren / ändern"}, {704, "Format ist aktiv für Druckbefehl"},
    {705, "Format ist aktiv für Spezial-Druckbefehl"}, {706, "Format ist aktiv für Etikettendruck"},
    {707, "Etiketten"}, {708, "Druck beginnen bei Etikette Nr."}, {709, "mal drucken"},
    {710, "Druckername (falls nicht Standarddrucker)"}, {711, "Einzelne Druckelemente definieren / ändern"},
    {712, "Kopiere alle Elemente aus dem Format:"}, {713, "Wähle anderen Ordner, wo Format herkommt"},
    {714, "Dupliziere alle Elemente verschoben um die obigen Koordinaten"}, {715, "Element- Reihenfolge-Nr."},
    {718, "Druckbild einschalten"}, {719, "mehrzeilig"}, {720, "horizontal"}, {721, "vertikal"},
    {735, "zusammenhängen mit nächstem Element"}, {740, "Liste anzeigen"}, {745, "Total bilden"},
    {758, "PLZ-Verzeichnis laden"}, {759, "PLZ-Verzeichnis wählen (Spalten PLZ und Ort, mit \";\" getrennt)"},
    {760, "%1 Postleitzahlen geladen"}, {761, "Die Postleitzahlen bleiben, wie sie waren."},
};

QVariant einWert(Database& db, const QStringList& zeilen)
{
    SqlQuery query(db);
    for (const QString& zeile : zeilen)
        query.add(zeile);
    query.open();
    return query.next() ? query.value(0) : QVariant();
}

int anzahl(Database& db, const QStringList& zeilen)
{
    return einWert(db, zeilen).toInt();
}

// A column as the dictionary describes it: "NAME|type|length|decimals|key|condition|order".
QString beschreibung(const QString& name, const QString& typ, int laenge, int dezimalen, int pmk,
                     const QString& bedingung, const QString& reihenfolge)
{
    return QStringList{name.toUpper(), typ, QString::number(laenge), QString::number(dezimalen),
                       QString::number(pmk), bedingung, reihenfolge}
        .join(QLatin1Char('|'));
}

// The columns of a table or view as the database itself declares them, in
// column order: the dictionary numbers its items "001", "002", ...
QStringList echteSpalten(Database& db, const QString& relation)
{
    const QString name = sqlText(relation.toUpper());
    QHash<QString, int> schluessel;
    {
        SqlQuery query(db);
        query.add(QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME), S.RDB$FIELD_POSITION FROM RDB$RELATION_CONSTRAINTS C"));
        query.add(QStringLiteral("JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME"));
        query.add(QStringLiteral("WHERE C.RDB$RELATION_NAME = ") + name);
        query.add(QStringLiteral("AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
        query.open();
        while (query.next())
            schluessel.insert(query.value(0).toString(), query.value(1).toInt() + 1);
    }
    SqlQuery query(db);
    query.add(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE,"));
    query.add(QStringLiteral("  F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH,"));
    query.add(QStringLiteral("  COALESCE(RF.RDB$NULL_FLAG, 0)"));
    query.add(QStringLiteral("FROM RDB$RELATION_FIELDS RF"));
    query.add(QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"));
    query.add(QStringLiteral("WHERE RF.RDB$RELATION_NAME = ") + name);
    query.add(QStringLiteral("ORDER BY RF.RDB$FIELD_POSITION"));
    query.open();
    QStringList spalten;
    while (query.next()) {
        const QString spalte = query.value(0).toString();
        const int typ = query.value(1).toInt();
        const int skala = -query.value(4).toInt();
        QString itemTyp = QStringLiteral("Typ %1").arg(typ);
        int laenge = 1;
        int dezimalen = 0;
        if (typ == 37) {
            itemTyp = QStringLiteral("VARCHAR");
            laenge = query.value(5).toInt();
        } else if ((typ == 8 || typ == 16) && (skala > 0 || query.value(2).toInt() > 0)) {
            itemTyp = QStringLiteral("DECIMAL");
            laenge = query.value(3).toInt();
            dezimalen = skala;
        } else if (typ == 8) {
            itemTyp = QStringLiteral("INTEGER");
        }
        const QString bedingung = query.value(6).toInt() == 1 ? QStringLiteral("NOT NULL") : QString();
        spalten << beschreibung(spalte, itemTyp, laenge, dezimalen, schluessel.value(spalte), bedingung,
                                QStringLiteral("%1").arg(spalten.size() + 1, 3, 10, QLatin1Char('0')));
    }
    return spalten;
}

QStringList woerterbuchSpalten(Database& db, const QString& tabelle)
{
    SqlQuery query(db);
    query.add(QStringLiteral("SELECT ItemName, ItemTyp, ItemLaenge, Dezimalen, PMKNr, Plausibilitaeten, Reihenfolge"));
    query.add(QStringLiteral("FROM OstraItems WHERE TabelleName = ") + sqlText(tabelle));
    query.add(QStringLiteral("ORDER BY Reihenfolge"));
    query.open();
    QStringList spalten;
    while (query.next())
        spalten << beschreibung(query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                                query.value(3).toInt(), query.value(4).toInt(), query.value(5).toString(),
                                query.value(6).toString());
    return spalten;
}

QString datenOrdner()
{
    return QStringLiteral(DATEN_ORDNER);
}

} // namespace

class TstAuslieferung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parameterZeile_data();
    void parameterZeile();
    void parameterErgebenVorgaben();

    void distanzen_data();
    void distanzen();
    void waffen_data();
    void waffen();
    void verweiseAufVorhandeneZeilen_data();
    void verweiseAufVorhandeneZeilen();
    void waffenKategorienNachRang_data();
    void waffenKategorienNachRang();
    void alterskategorie_data();
    void alterskategorie();
    void jedesAlterGenauEineKategorie();

    void woerterbuchTabellen();
    void woerterbuch_data();
    void woerterbuch();

    void sprachDatei_data();
    void sprachDatei();
    void gelieseneEintraegeGefuellt_data();
    void gelieseneEintraegeGefuellt();
    void eingebauteTexteAufDeutsch_data();
    void eingebauteTexteAufDeutsch();

private:
    std::unique_ptr<TestDatenbank> m_test;
    QTemporaryDir m_schussOrdner;
    std::unique_ptr<Database> m_schussDatenbank;
};

void TstAuslieferung::initTestCase()
{
    m_test = std::make_unique<TestDatenbank>();
    QVERIFY(m_schussOrdner.isValid());
    const QString name = m_schussOrdner.filePath(QStringLiteral("sdb.fdb"));
    DatabaseCreator::createShotDatabase(name);
    m_schussDatenbank = std::make_unique<Database>(name);
    m_schussDatenbank->open();
}

// Each key with the values that give its defaults: ParText, ParWertGanz, the four boxes.
void TstAuslieferung::parameterZeile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ganz");
    QTest::addColumn<QList<int>>("boxen");

    const QList<int> keine{0, 0, 0, 0};
    QTest::newRow("Schützen Nummer") << "" << 0 << QList<int>{1, 0, 0, 0};
    QTest::newRow("Standblattoptionen Nur 1 Standblatt") << "" << 0 << QList<int>{1, 0, 0, 0};
    QTest::newRow("Standblattoptionen Pro Stich 1 Standblatt") << "" << 0 << keine;
    QTest::newRow("Ranglistenoptionen 1") << "" << 0 << keine;
    QTest::newRow("Stichoptionen ISSF") << "" << 0 << keine;
    QTest::newRow("Stichoptionen ISSF 2") << "1" << 20 << keine;
    QTest::newRow("Stichoptionen Waffe") << "" << 0 << QList<int>{1, 0, 0, 0};
    QTest::newRow("Stichoptionen Auszeichnungen") << "" << 0 << keine;
    QTest::newRow("Stichoptionen Stiche addieren") << "" << 0 << keine;
    QTest::newRow("Stichoptionen Stiche kopieren") << "" << 0 << keine;
    QTest::newRow("Stichoptionen Einzelschuesse") << "" << 0 << keine;
    QTest::newRow("Ranglistentitel 1") << "" << 0 << keine;
    QTest::newRow("Ranglistentitel 2") << "" << 0 << keine;
    QTest::newRow("Anzeigetafel Adresse") << "" << 0 << keine;
}

// Every key the programs understand has its row, with captions for all four
// boxes and a description for the organiser.
void TstAuslieferung::parameterZeile()
{
    QFETCH(QString, text);
    QFETCH(int, ganz);
    QFETCH(QList<int>, boxen);
    SqlQuery query(m_test->db());
    query.add(QStringLiteral("SELECT * FROM AllgEinstellungen WHERE ParParameter = ")
              + sqlText(QString::fromUtf8(QTest::currentDataTag())));
    query.open();
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("ParText")).toString(), text);
    QCOMPARE(query.value(QStringLiteral("ParWertGanz")).toInt(), ganz);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(query.value(QStringLiteral("ParBox%1").arg(i)).toInt(), boxen.at(i - 1));
        QVERIFY(!query.value(QStringLiteral("ParBox%1Name").arg(i)).toString().trimmed().isEmpty());
    }
    QVERIFY(query.value(QStringLiteral("ParBeschreibung")).toString().size() > 40);
    QVERIFY(!query.next());
}

// The delivered rows read back as the documented defaults, and no row has a
// key the programs would ignore.
void TstAuslieferung::parameterErgebenVorgaben()
{
    QVERIFY(AllgEinstellungen::InitAllgEinstellungen(m_test->db()) == AllgEinstellungen{});
    QCOMPARE(anzahl(m_test->db(), {QStringLiteral("SELECT COUNT(*) FROM AllgEinstellungen")}), 14);
}

void TstAuslieferung::distanzen_data()
{
    QTest::addColumn<QString>("distanz");
    for (const char* distanz : {"300 m", "50 m", "25 m", "50 m KK", "10 m G", "10 m P"})
        QTest::newRow(distanz) << QString::fromUtf8(distanz);
}

// The distances the event program gives a special meaning exist exactly so.
void TstAuslieferung::distanzen()
{
    QFETCH(QString, distanz);
    QCOMPARE(anzahl(m_test->db(), {QStringLiteral("SELECT COUNT(*) FROM Distanzen WHERE Distanz = ") + sqlText(distanz)}),
             1);
}

void TstAuslieferung::waffen_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QString>("waffe");
    QTest::addColumn<int>("mitMunition");
    const auto zeile = [](const char* distanz, const char* waffe, int munition) {
        QTest::addRow("%s %s", distanz, waffe) << QString::fromUtf8(distanz) << QString::fromUtf8(waffe) << munition;
    };
    // the weapon shortcuts of the registration window
    for (const char* waffe : {"Stgw-57/02", "Stgw-57/03", "Stgw-90", "Kar", "MQ", "Freigw", "Stagw"})
        zeile("300 m", waffe, 1);
    for (const char* distanz : {"50 m", "25 m"}) {
        for (const char* waffe : {"OP", "OP 9.00", "OP 7.65"})
            zeile(distanz, waffe, 1);
        zeile(distanz, "RF", 0);
    }
    zeile("50 m", "FP", 0);
    zeile("25 m", "CF", 0);
    // the presets of the result windows
    zeile("50 m KK", "Gewehr", 1);
    zeile("10 m G", "Gewehr", 1);
    zeile("10 m P", "Pistole", 1);
    zeile("10 m P", "Einzel", 1);
}

// Own-ammunition pistols do not include the cartridges in the price of a double.
void TstAuslieferung::waffen()
{
    QFETCH(QString, distanz);
    QFETCH(QString, waffe);
    QFETCH(int, mitMunition);
    QCOMPARE(einWert(m_test->db(), {QStringLiteral("SELECT MitMunition FROM WaffenArten"),
                                    QStringLiteral("WHERE Distanz = ") + sqlText(distanz),
                                    QStringLiteral("AND WaffenName = ") + sqlText(waffe)}),
             QVariant(mitMunition));
}

// Rows that name another table's row: the count of those whose target is missing.
void TstAuslieferung::verweiseAufVorhandeneZeilen_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("Waffe ohne Distanz")
        << "SELECT COUNT(*) FROM WaffenArten W WHERE NOT EXISTS "
           "(SELECT * FROM Distanzen D WHERE D.Distanz = W.Distanz)";
    QTest::newRow("Kategorie ohne Namen")
        << "SELECT COUNT(*) FROM WaffenKategorien K WHERE NOT EXISTS "
           "(SELECT * FROM WaffenKategorieNamen N WHERE N.Kategorie = K.Kategorie)";
    QTest::newRow("Kategorie ohne Waffe")
        << "SELECT COUNT(*) FROM WaffenKategorien K WHERE NOT EXISTS "
           "(SELECT * FROM WaffenArten W WHERE W.Distanz = K.Distanz AND W.WaffenName = K.WaffenName)";
    QTest::newRow("Name ohne Kategorie")
        << "SELECT COUNT(*) FROM WaffenKategorieNamen N WHERE NOT EXISTS "
           "(SELECT * FROM WaffenKategorien K WHERE K.Kategorie = N.Kategorie)";
    QTest::newRow("Distanz ohne Waffe")
        << "SELECT COUNT(*) FROM Distanzen D WHERE NOT EXISTS "
           "(SELECT * FROM WaffenArten W WHERE W.Distanz = D.Distanz)";
}

void TstAuslieferung::verweiseAufVorhandeneZeilen()
{
    QFETCH(QString, sql);
    QCOMPARE(anzahl(m_test->db(), {sql}), 0);
}

// A group moves from its last category towards the first as soon as a member's
// weapon is not listed, so every weapon of a category is listed in the
// category before it, and that one has more.
void TstAuslieferung::waffenKategorienNachRang_data()
{
    QTest::addColumn<QString>("enger");
    QTest::addColumn<QString>("weiter");
    QTest::newRow("E in D") << "Kategorie E" << "Kategorie D";
    QTest::newRow("D in A") << "Kategorie D" << "Kategorie A";
    QTest::newRow("Pistole B in A") << "Pistole B" << "Pistole A";
}

void TstAuslieferung::waffenKategorienNachRang()
{
    QFETCH(QString, enger);
    QFETCH(QString, weiter);
    Database& db = m_test->db();
    QCOMPARE(anzahl(db, {QStringLiteral("SELECT COUNT(*) FROM WaffenKategorien E WHERE E.Kategorie = ") + sqlText(enger),
                         QStringLiteral("AND NOT EXISTS (SELECT * FROM WaffenKategorien W WHERE W.Kategorie = ")
                             + sqlText(weiter),
                         QStringLiteral("AND W.Distanz = E.Distanz AND W.WaffenName = E.WaffenName)")}),
             0);
    const auto groesse = [&db](const QString& kategorie) {
        return anzahl(db, {QStringLiteral("SELECT COUNT(*) FROM WaffenKategorien WHERE Kategorie = ") + sqlText(kategorie)});
    };
    QVERIFY(groesse(enger) > 0);
    QVERIFY(groesse(weiter) > groesse(enger));
}

// The registration takes the first row whose range holds the age; the age
// rank is then the age, so juniors (rank 20 or less) get their reduction.
void TstAuslieferung::alterskategorie_data()
{
    QTest::addColumn<int>("alter");
    QTest::addColumn<QString>("kategorie");
    const QList<QPair<int, const char*>> faelle{{0, "JJ"},  {10, "JJ"},  {16, "JJ"}, {17, "J"},  {20, "J"},
                                                {21, "E"},  {45, "E"},   {46, "S"},  {59, "S"},  {60, "V"},
                                                {69, "V"},  {70, "SV"},  {95, "SV"}, {120, "SV"}};
    for (const auto& [alter, kategorie] : faelle)
        QTest::addRow("%d", alter) << alter << QString::fromUtf8(kategorie);
}

void TstAuslieferung::alterskategorie()
{
    QFETCH(int, alter);
    QFETCH(QString, kategorie);
    SqlQuery query(m_test->db());
    query.add(QStringLiteral("SELECT * FROM Alterskategorien WHERE AlterVon <= %1 AND AlterBis >= %1 ;").arg(alter));
    query.open();
    QVERIFY(query.next());
    QCOMPARE(query.value(QStringLiteral("Alterskat")).toString(), kategorie);
    QCOMPARE(query.value(QStringLiteral("SortierenAufwaerts")).toInt(), 1);
    QVERIFY(!query.value(QStringLiteral("AlterskatName")).toString().isEmpty());
}

// No gaps and no overlaps, so the order of the rows never decides.
void TstAuslieferung::jedesAlterGenauEineKategorie()
{
    for (int alter = 0; alter <= 120; ++alter)
        QVERIFY2(anzahl(m_test->db(), {QStringLiteral("SELECT COUNT(*) FROM Alterskategorien "
                                                      "WHERE AlterVon <= %1 AND AlterBis >= %1").arg(alter)})
                     == 1,
                 qPrintable(QString::number(alter)));
}

void TstAuslieferung::woerterbuchTabellen()
{
    SqlQuery query(m_test->db());
    query.add(QStringLiteral("SELECT TabelleName, Bemerkungen FROM OstraTabellen"));
    query.open();
    QStringList namen;
    while (query.next()) {
        namen << query.value(0).toString();
        QVERIFY(!query.value(1).toString().isEmpty());
    }
    namen.sort();
    QStringList erwartet{"Standblatt", "GruppenStandblatt", "SFSchuetzen", "SFVereine", "SFVereinsWettkampf",
                         "Gruppen", "GruppenMitChef", "GruppenSchuetzenDaten", "MunSchuetzen", "MunVereine",
                         "SchuetzenPasse", "Schuesse", "Rangeurliste"};
    erwartet.sort();
    QCOMPARE(namen, erwartet);
}

// The data sources of the list and print masks and of the searches; the
// shot-accounting sources live in the shot database.
void TstAuslieferung::woerterbuch_data()
{
    QTest::addColumn<bool>("schussDatenbank");
    for (const char* tabelle : {"Standblatt", "GruppenStandblatt", "SFSchuetzen", "SFVereine", "SFVereinsWettkampf",
                                "Gruppen", "GruppenMitChef", "GruppenSchuetzenDaten", "Rangeurliste"})
        QTest::newRow(tabelle) << false;
    for (const char* tabelle : {"MunSchuetzen", "MunVereine", "SchuetzenPasse", "Schuesse"})
        QTest::newRow(tabelle) << true;
}

// One item per real column, in column order, with the column's type, length,
// decimals, key position and condition.
void TstAuslieferung::woerterbuch()
{
    QFETCH(bool, schussDatenbank);
    const QString tabelle = QString::fromUtf8(QTest::currentDataTag());
    const QStringList erwartet = echteSpalten(schussDatenbank ? *m_schussDatenbank : m_test->db(), tabelle);
    QVERIFY(!erwartet.isEmpty());
    QCOMPARE(woerterbuchSpalten(m_test->db(), tabelle), erwartet);
}

void TstAuslieferung::sprachDatei_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("text");
    QTest::newRow("DEU") << 1 << 304 << QByteArray("Sch\xfctzen-Nr.\r\n") << QStringLiteral("Schützen-Nr.");
    QTest::newRow("FRA") << 2 << 357 << QByteArray("NPA, Localit\xe9\r\n") << QStringLiteral("NPA, Localité");
    QTest::newRow("ITA") << 3 << 357 << QByteArray("NPA, Localit\xe0\r\n") << QStringLiteral("NPA, Località");
}

// Exactly one line per entry, each ended by CR LF, in the 8-bit code page.
void TstAuslieferung::sprachDatei()
{
    QFETCH(int, code);
    QFETCH(int, nr);
    QFETCH(QByteArray, zeile);
    QFETCH(QString, text);
    QFile file(QDir(datenOrdner()).filePath(SprachTabelle::dateiName(code)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray inhalt = file.readAll();
    QCOMPARE(inhalt.count("\r\n"), SprachTabelle::anzahlEintraege);
    QCOMPARE(inhalt.count('\n'), SprachTabelle::anzahlEintraege);
    QVERIFY(inhalt.endsWith("\r\n"));
    QCOMPARE(inhalt.split('\n').at(nr - 1) + '\n', zeile);
    SprachTabelle tabelle(datenOrdner());
    tabelle.LadeSprachTabelle(code);
    QCOMPARE(tabelle.eintrag(nr), text);
}

void TstAuslieferung::gelieseneEintraegeGefuellt_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("Deutsch") << 1;
    QTest::newRow("Französisch") << 2;
    QTest::newRow("Italienisch") << 3;
}

// Every entry a program reads has a text, so no caption goes blank and no
// message box is empty; entries no window reads stay empty.
void TstAuslieferung::gelieseneEintraegeGefuellt()
{
    QFETCH(int, code);
    SprachTabelle tabelle(datenOrdner());
    tabelle.LadeSprachTabelle(code);
    const QSet<int> gelesen = eintragsNummern();
    QStringList falsch;
    for (int nr = 1; nr <= SprachTabelle::anzahlEintraege; ++nr) {
        const QString text = tabelle.eintrag(nr);
        if (gelesen.contains(nr) == text.trimmed().isEmpty() || text != text.trimmed())
            falsch << QStringLiteral("%1 \"%2\"").arg(nr).arg(text);
    }
    QCOMPARE(falsch.join(QStringLiteral(", ")), QString());
    // The selection box compares the chosen item with these entries.
    const QSet<QString> auswahl{tabelle.eintrag(461), tabelle.eintrag(462), tabelle.eintrag(463), tabelle.eintrag(464)};
    QCOMPARE(auswahl.size(), 4);
}

void TstAuslieferung::eingebauteTexteAufDeutsch_data()
{
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("text");
    for (const auto& [nr, text] : eingebauteTexte)
        QTest::addRow("%d", nr) << nr << QString::fromUtf8(text);
}

void TstAuslieferung::eingebauteTexteAufDeutsch()
{
    QFETCH(int, nr);
    QFETCH(QString, text);
    static const SprachTabelle deutsch = [] {
        SprachTabelle tabelle(datenOrdner());
        tabelle.LadeSprachTabelle(1);
        return tabelle;
    }();
    QVERIFY(eintragsNummern().contains(nr));
    QCOMPARE(deutsch.eintrag(nr), text);
}

QTEST_GUILESS_MAIN(TstAuslieferung)
#include "tst_auslieferung.moc"
