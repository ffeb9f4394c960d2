// Federation data: canton codes, which clubs take part in a discipline, the
// membership suffixes, bad lines reported by line number with nothing written,
// and the hub's load and delete buttons on a real database.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestDefinitionen.h"
#include "TestDatenbank.h"
#include "VVADaten.h"
#include "VVADatenDateien.h"
#include "WartungTestHilfen.h"

#include <QComboBox>
#include <QDir>
#include <QStringEncoder>

namespace {

const QString kopf = "Kopfzeile";

// A club record; categories in file order 300m, 50m KK, 10m G, 50m P, 25m P, 10m P.
QString verein(const QString& sektNr, const QString& kanton, const QString& sprache, const QStringList& kategorien)
{
    // A club record has 13 fields: section number, canton number, two unused fields, place ("Ort "
    // plus the number), name, language and then the six categories.
    return QStringList{sektNr, kanton, "x", "y", "Ort " + sektNr, "Verein " + sektNr, sprache}.join(';') + ';'
        + kategorien.join(';');
}

QString schuetze(const QString& lizenz, const QString& name, const QString& haupt, const QString& datum = "01.02.1985",
                 const QString& sektion = "1001")
{
    // A shooter record has 12 fields. Field 5 is the licence, 6 the surname, 10 the birth date, 11
    // the sex and 12 the main-membership flag; the error messages in the tables below use these
    // numbers.
    return QStringList{sektion, "Aarau", "SG Aarau", "-", lizenz, name, "Hans", "5000", "Aarau", datum, "männlich", haupt}
        .join(';');
}

QByteArray datei(const QStringList& zeilen)
{
    // Every line, the last one included, ends with CR LF. toLatin1 turns characters that Latin-1
    // cannot hold into '?'.
    return (zeilen.join("\r\n") + "\r\n").toLatin1();
}

QByteArray utf8(const QStringList& zeilen)
{
    return (zeilen.join("\r\n") + "\r\n").toUtf8();
}

QByteArray utf16(const QStringList& zeilen, bool bom)
{
    // Little-endian UTF-16, with or without a byte order mark, for the tests that must detect this
    // encoding.
    QStringEncoder kodierer(QStringConverter::Utf16LE,
                            bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return kodierer(zeilen.join("\r\n") + "\r\n");
}

// The good files of the drill: the clubs 8-bit as the federation writes
// them, the shooters in UTF-8; one shooter with a further membership.
const QStringList gueltigeVereine{kopf, "1001;19;x;y;Aarau;SG Aarau;Deutsch;1",
                                  "1002;22;x;y;Genève;Tir de Genève;Franzoesisch;2;;;;;",
                                  "1003;21;x;y;Lugano;Tiro Lugano;Italienisch;3;1;;;;"};
// Licence 100 appears twice: first as the main membership in 1001, then with "nein" in 1002. That
// second row is stored as "100 B1".
const QStringList gueltigeSchuetzen{
    kopf, "1001;Aarau;SG Aarau;-;100;Müller;Hans;5000;Aarau;01.02.1985;männlich;ja",
    "1002;Genève;Tir de Genève;-;100;Müller;Hans;5000;Aarau;01.02.1985;männlich;nein",
    "1001;Aarau;SG Aarau;-;200;Schürch;Anna;5001;Aarau;03.04.1990;weiblich;ja",
    "1001;Aarau;SG Aarau;-;300;Keller;Urs;5002;Aarau;05.06.1970;männlich;ja"};
// Stored clubs read section|canton|place|name|Kat300m|Kat50mG. The canton numbers 19, 22 and 21
// become AG, VD and TI. The second category field of the file goes to Kat50mG, so 1003 shows 1
// there; missing fields show 0.
const QStringList geladeneVereine{"1001|AG|Aarau|SG Aarau|1|0", "1002|VD|Genève|Tir de Genève|2|0",
                                  "1003|TI|Lugano|Tiro Lugano|3|1"};
// Stored shooters read licence|membership|section|club place|surname|first name|birth date|Dame,
// in LizenzNr order. Dame is 1 only for "weiblich".
const QStringList geladeneSchuetzen{"100|A|1001|Aarau|Müller|Hans|01.02.1985|0",
                                    "100 B1|B1|1002|Genève|Müller|Hans|01.02.1985|0",
                                    "200|A|1001|Aarau|Schürch|Anna|03.04.1990|1",
                                    "300|A|1001|Aarau|Keller|Urs|05.06.1970|0"};

// The list with line i (0 the header) replaced, removed (an empty text) or inserted before.
QStringList geaendert(QStringList liste, int i, const QString& zeile)
{
    // Removing line i makes the later lines move up, so the line numbers in the messages count the
    // shorter file.
    if (zeile.isEmpty())
        liste.removeAt(i);
    else
        liste[i] = zeile;
    return liste;
}

QStringList eingefuegt(QStringList liste, int i, const QString& zeile)
{
    liste.insert(i, zeile);
    return liste;
}

} // namespace

// m_db lives for the whole run, while init empties the VVA tables and creates a new dialog script
// and a new hub before each slot.
class TstVVADaten : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kantone_data();
    void kantone();
    void vereineJeDistanz_data();
    void vereineJeDistanz();
    void mitgliedschaften();
    void falscheZeilen_data();
    void falscheZeilen();
    void ladenUeberHub();
    void kurzeSaetzeUndLeereLetzteZeile();
    void breiteDatensaetze();
    void beschaedigteDateien_data();
    void beschaedigteDateien();
    void fehlendeDatei();
    void loeschenUeberHub_data();
    void loeschenUeberHub();
    void textMitHochkomma();

private:
    // Created once in initTestCase and shared by every slot; init's VVADaten::loesche empties the
    // VVA tables so that counts start from zero.
    std::unique_ptr<TestDatenbank> m_db;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TFestDefinitionen> m_hub;

    void schreibeDateien(const QStringList& vereine, const QString& schuetzenDatei, const QStringList& schuetzen);
    void ladeUeberHub(const QString& distanz);
};

void TstVVADaten::initTestCase()
{
    m_db = std::make_unique<TestDatenbank>();
}

void TstVVADaten::init()
{
    VVADaten::loesche(m_db->db());
    m_dialoge = std::make_unique<SkriptDialoge>();
    // The hub gets the database name and folder and has no parent widget, so the unique_ptr alone
    // owns it.
    m_hub = std::make_unique<TFestDefinitionen>(m_db->datenbankName(), m_db->ordner(), nullptr);
}

void TstVVADaten::cleanup()
{
    // The hub and then the dialog script are destroyed after each slot, the reverse of their
    // creation in init.
    m_hub.reset();
    m_dialoge.reset();
}

void TstVVADaten::schreibeDateien(const QStringList& vereine, const QString& schuetzenDatei, const QStringList& schuetzen)
{
    const QDir ordner(m_db->ordner());
    // The header is put in front of both lists, and both files are written as Latin-1 through
    // datei, whatever their file name.
    schreibeDatei(ordner.filePath("VEREINEXPORTB.TXT"), datei(QStringList{kopf} + vereine));
    schreibeDatei(ordner.filePath(schuetzenDatei), datei(QStringList{kopf} + schuetzen));
}

void TstVVADaten::ladeUeberHub(const QString& distanz)
{
    control<QComboBox>(m_hub.get(), "Distanz")->setCurrentText(distanz);
    // The yes is queued before the click because the load first asks for confirmation.
    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
}

void TstVVADaten::kantone_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("kuerzel");
    // The list position is the canton number: 0 is CH, 19 is AG, 22 is VD.
    const QStringList kantone{"CH", "ZH", "BE", "LU", "UR", "SZ", "OW", "NW", "GL", "ZG", "FR", "SO", "BS", "BL",
                              "SH", "AR", "AI", "SG", "GR", "AG", "TG", "TI", "VD", "VS", "NE", "GE", "JU"};
    for (int nummer = 0; nummer < kantone.size(); ++nummer)
        QTest::addRow("%d", nummer) << nummer << kantone.at(nummer);
    // Numbers past 26 that still map to a code of their own, some of them the same as a lower
    // number (36 and 13 both give BL).
    const QList<std::pair<int, QString>> weitere{{36, "BL"}, {37, "FR"}, {41, "LI"}, {43, "SH"}, {44, "OS"},
                                                 {47, "VD"}, {50, "ZS"}, {51, "AS"}, {53, "CB"}};
    for (const auto& [nummer, kuerzel] : weitere)
        QTest::addRow("%d", nummer) << nummer << kuerzel;
    // Every number beside them is Switzerland.
    for (int nummer : {-1, 27, 35, 38, 40, 42, 45, 46, 48, 49, 52, 54, 99})
        QTest::addRow("%d unbekannt", nummer) << nummer << "CH";
}

void TstVVADaten::kantone()
{
    QFETCH(int, nummer);
    QFETCH(QString, kuerzel);
    QCOMPARE(VVADatenDateien::kantonKuerzel(nummer), kuerzel);
}

void TstVVADaten::vereineJeDistanz_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<QStringList>("kategorien");
    QTest::addColumn<bool>("geladen");
    // Categories in file order: 300m, 50m KK, 10m G, 50m P, 25m P, 10m P.
    QTest::newRow("nur 10m, 300m gewählt") << "300m" << QStringList{"", "", "2", "", "", "3"} << false;
    QTest::newRow("nur 10m, 10m Gewehr") << "10m Gewehr" << QStringList{"", "", "2", "", "", "3"} << true;
    QTest::newRow("nur 10m, 10m Pistole") << "10m Pistole" << QStringList{"", "", "2", "", "", "3"} << true;
    QTest::newRow("300m") << "300m" << QStringList{"1", "", "", "", "", ""} << true;
    // "50/25m Pistole" accepts either the 50m pistol field (index 3) or the 25m field (index 4).
    QTest::newRow("25m zählt für Pistole") << "50/25m Pistole" << QStringList{"", "", "", "", "4", ""} << true;
    QTest::newRow("50m zählt für Pistole") << "50/25m Pistole" << QStringList{"", "", "", "4", "", ""} << true;
    // Every category but 50m KK (index 1) is set, and the club is still dropped.
    QTest::newRow("50m KK fehlt") << "50m KK" << QStringList{"1", "", "1", "1", "1", "1"} << false;
}

void TstVVADaten::vereineJeDistanz()
{
    QFETCH(QString, distanz);
    QFETCH(QStringList, kategorien);
    QFETCH(bool, geladen);
    // The canton number 37 must come out as FR, as in the canton table.
    const QList<VVAVerein> vereine =
        VVADatenDateien::vereine({kopf, verein("77", "37", "Deutsch", kategorien)}, distanz, "V.TXT");
    QCOMPARE(vereine.size(), geladen ? 1 : 0);
    if (!geladen)
        return;
    QCOMPARE(vereine.first().kanton, QString("FR"));
    // Column order Kat300m, Kat50mP, Kat25mP, Kat50mG, Kat10mG, Kat10mP; empty becomes "0".
    const QStringList erwartet{kategorien.value(0), kategorien.value(3), kategorien.value(4),
                               kategorien.value(1), kategorien.value(2), kategorien.value(5)};
    // An empty field becomes 0 through toInt, which matches the "0" the loader stores.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(vereine.first().kategorien.at(i), erwartet.at(i).toInt());
}

void TstVVADaten::mitgliedschaften()
{
    QStringList zeilen{kopf,
                       schuetze("100", "Erst", "ja", "01.02.1985", "1001"),
                       schuetze("100", "Erst", "nein", "01.02.1985", "1002"),
                       schuetze("100", "Erst", "nein", "01.02.1985", "1003"),
                       schuetze("200", "Zweit", "ja", "01.02.1985", "1001"),
                       // A repeated "ja" of the same licence is a further membership.
                       schuetze("200", "Zweit", "ja", "01.02.1985", "1002")};
    // Licence 300 gets one "ja" row and ten "nein" rows in sections 2000 to 2010. The further
    // memberships take B1 to B9, so the row for section 2010 has no suffix left.
    for (int i = 0; i < 11; ++i)
        zeilen.append(schuetze("300", "Dritt", i == 0 ? "ja" : "nein", "01.02.1985", QString::number(2000 + i)));
    const QList<VVASchuetze> schuetzen = VVADatenDateien::schuetzen(zeilen, "S.TXT");
    QStringList gespeichert;
    for (const VVASchuetze& s : schuetzen)
        gespeichert.append(s.lizenzNr + "|" + s.abMitglied + "|" + s.sektNr);
    // The order of the result follows the file; each further membership puts its suffix into the
    // licence too.
    QStringList erwartet{"100|A|1001", "100 B1|B1|1002", "100 B2|B2|1003", "200|A|1001", "200 B1|B1|1002", "300|A|2000"};
    for (int i = 1; i <= 9; ++i)
        erwartet.append(QString("300 B%1|B%1|%2").arg(i).arg(2000 + i));
    // The eleventh membership of 300 finds no suffix and is left out.
    QCOMPARE(gespeichert, erwartet);
    // The last line is taken as well.
    QCOMPARE(VVADatenDateien::schuetzen({kopf, schuetze("500", "Letzt", "ja")}, "S.TXT").size(), 1);
}

void TstVVADaten::falscheZeilen_data()
{
    QTest::addColumn<bool>("vereinsDatei");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("grund");
    const QString gut = schuetze("1", "A", "ja");
    QTest::newRow("zusätzliches Feld") << false << gut + ";mehr" << "12 Felder";
    // With commas, the whole record is one field, and the message reports how many fields were
    // found.
    QTest::newRow("Komma statt Semikolon") << false << QString(gut).replace(';', ',') << "gefunden";
    QTest::newRow("leere Zeile") << false << "" << "leere Zeile";
    // 31 February is not a date, even though the format is right.
    QTest::newRow("kein Datum") << false << schuetze("1", "A", "ja", "31.02.1985") << "kein Datum";
    QTest::newRow("Datum als Text") << false << schuetze("1", "A", "ja", "gestern") << "kein Datum";
    QTest::newRow("Lizenz fehlt") << false << schuetze("", "A", "ja") << "Feld 5 ist leer";
    QTest::newRow("Feld zu lang") << false << schuetze("1", QString(41, 'x'), "ja") << "Feld 6";
    QTest::newRow("Kanton keine Zahl") << true << verein("1", "ZH", "Deutsch", {"1", "", "", "", "", ""})
                                       << "Feld 2";
    // A category field holding SQL-like text is refused as not being a number.
    QTest::newRow("Kategorie keine Zahl") << true << verein("1", "1", "Deutsch", {"1) OR (1=1", "", "", "", "", ""})
                                          << "Feld 8";
    // Seven categories make 14 fields, and the message names the expected 13.
    QTest::newRow("Verein mit zusätzlichem Feld") << true << verein("1", "1", "Deutsch", {"1", "", "", "", "", "", ""})
                                                  << "13 Felder";
    QTest::newRow("Verein ohne Trennzeichen") << true << "1,19,x,y,Ort,Name,Deutsch,1" << "1 gefunden";
    // A club record cut short after field 8 is allowed, but the field it does have must still be a
    // number.
    QTest::newRow("kurzer Verein, Kategorie keine Zahl") << true << "1;19;x;y;Ort;Name;Deutsch;eins" << "Feld 8";
    // A record of up to 255 characters with fields of up to 80; the unused
    // fields 4 and 11 take the length. An empty reason: the line is taken.
    const auto lang = [](int vornameLaenge, int feld4Laenge) {
        // The fixed fields add up to 155 characters, plus 11 semicolons, which makes 166. lang(9,
        // 80) gives 166 + 9 + 80 = 255, the longest line accepted, and lang(10, 80) gives 256.
        // lang(1, 81) stays at 248 characters but breaks the 80-character field limit.
        QStringList f = schuetze("1", "A", "ja").split(';');
        f[3] = QString(feld4Laenge, 'x');
        f[6] = QString(vornameLaenge, 'H');
        f[8] = QString(40, 'O');
        f[10] = QString(80, 'm');
        return f.join(';');
    };
    QTest::newRow("255 Zeichen und ein Feld mit 80") << false << lang(9, 80) << "";
    QTest::newRow("256 Zeichen") << false << lang(10, 80) << "Zeile länger als 255 Zeichen";
    QTest::newRow("Feld mit 81 Zeichen") << false << lang(1, 81) << "Feld 4 länger als 80 Zeichen";
}

void TstVVADaten::falscheZeilen()
{
    QFETCH(bool, vereinsDatei);
    QFETCH(QString, zeile);
    QFETCH(QString, grund);
    // The bad line is the third of the file, after the header and one good line.
    try {
        if (vereinsDatei)
            VVADatenDateien::vereine({kopf, verein("9", "1", "Deutsch", {"1", "", "", "", "", ""}), zeile}, "300m", "V.TXT");
        else
            QCOMPARE(VVADatenDateien::schuetzen({kopf, schuetze("9", "B", "ja"), zeile}, "S.TXT").size(), 2);
        // Reached only when nothing was thrown; that is correct only for rows whose expected
        // reason is empty.
        QVERIFY2(grund.isEmpty(), "no error reported");
    } catch (const ImportDateiFehler& fehler) {
        QVERIFY2(fehler.meldung().contains(", Zeile 3: "), qPrintable(fehler.meldung()));
        QVERIFY2(fehler.meldung().contains(grund), qPrintable(fehler.meldung()));
    }
}

void TstVVADaten::ladenUeberHub()
{
    // 5,000 shooters of one discipline in one run, two clubs per language group.
    QStringList schuetzen;
    // The licences run from 100000 to 104999, all "ja" in section 1001.
    for (int i = 0; i < 5000; ++i)
        schuetzen.append(schuetze(QString::number(100000 + i), "Name" + QString::number(i), "ja"));
    // Index 1 is right after licence 100000's row, so that licence gets a further membership,
    // "100000 B1", in 1002, making 5001 rows in all.
    schuetzen.insert(1, schuetze("100000", "Name0", "nein", "01.02.1985", "1002"));
    // Club 6 has no 300m category and is not stored, which leaves five clubs. The message still
    // counts only four clubs over the three language groups, because the Romanisch and Englisch
    // clubs are also stored.
    schreibeDateien({verein("1", "19", "Deutsch", {"1", "", "", "", "", ""}),
                     verein("2", "22", "Franzoesisch", {"2", "", "", "", "", ""}),
                     verein("3", "21", "Italienisch", {"3", "", "", "", "", ""}),
                     verein("4", "18", "Romanisch", {"1", "", "", "", "", ""}),
                     verein("5", "18", "Englisch", {"1", "", "", "", "", ""}),
                     verein("6", "1", "Deutsch", {"", "", "1", "", "", ""})},
                    "BANLASSG300.TXT", schuetzen);
    control<QComboBox>(m_hub.get(), "Distanz")->setCurrentText("300m");

    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
    // Exactly one question, with its exact text.
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich neue VVA-Daten laden ?"});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"2 deutschsprachige, 1 französischsprachige und 1 italienischsprachige Vereine geladen"});
    QCOMPARE(anzahl(m_db->db(), "VVAVereine"), 5);
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 5001);
    QCOMPARE(m_db->wert("SELECT Kanton FROM VVAVereine WHERE SSVSektNr = '2'").toString(), QString("VD"));
    QCOMPARE(m_db->wert("SELECT Kat300m FROM VVAVereine WHERE SSVSektNr = '3'").toInt(), 3);
    QCOMPARE(m_db->wert("SELECT ABMitglied FROM VVASchuetzen WHERE LizenzNr = '100000 B1'").toString(), QString("B1"));
    // The birth date is stored in the same dd.MM.yyyy text as in the file.
    QCOMPARE(m_db->wert("SELECT GebDat FROM VVASchuetzen WHERE LizenzNr = '104999'").toString(), QString("01.02.1985"));

    // A second load adds nothing and says so.
    m_dialoge->leeren();
    // Loading the same files again stores no second copy: the club counts are 0 and the shooter
    // count does not change.
    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"0 deutschsprachige, 0 französischsprachige und 0 italienischsprachige Vereine geladen"});
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 5001);

    // No: nothing is read.
    m_dialoge->leeren();
    // With the club file gone, a "no" answer must still produce no error, which shows that nothing
    // is read after the refusal.
    QFile::remove(QDir(m_db->ordner()).filePath("VEREINEXPORTB.TXT"));
    m_dialoge->antworten.enqueue(false);
    klicke(m_hub.get(), "ButtonVVALaden");
    QVERIFY(m_dialoge->fehlerTexte.isEmpty());
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
}

void TstVVADaten::kurzeSaetzeUndLeereLetzteZeile()
{
    // Records cut short after their last filled field, and a blank line at the end.
    const QDir ordner(m_db->ordner());
    // The first club has only eight fields, the second has only its first category, and an extra
    // CR LF leaves an empty last line.
    schreibeDatei(ordner.filePath("VEREINEXPORTB.TXT"),
                  datei({kopf, "1;19;x;y;Aarau;SG Aarau;Deutsch;1", verein("2", "22", "Franzoesisch", {"2"})}) + "\r\n");
    const QString kurz = schuetze("100", "Kurz", "ja", "01.02.1985", "1002");
    // The second record of licence 100 stops before the sex field, so it also has no
    // main-membership flag. The record for licence 200 has empty fields 8 to 11. A blank line and
    // a line of spaces follow the records.
    schreibeDatei(ordner.filePath("BANLASSG300.TXT"),
                  datei({kopf, schuetze("100", "Kurz", "ja"), kurz.left(kurz.indexOf(";männlich")),
                         "1001;Aarau;SG Aarau;-;200;Ohne;Datum;;;;;ja"})
                      + "\r\n  \r\n");
    ladeUeberHub("300m");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"1 deutschsprachige, 1 französischsprachige und 0 italienischsprachige Vereine geladen"});
    // inhalt returns each row as upper-case COLUMN=value pairs.
    QCOMPARE(inhalt(m_db->db(), "SELECT SSVSektNr, Kanton, Kat300m, Kat10mP FROM VVAVereine"),
             (QStringList{"SSVSEKTNR=1|KANTON=AG|KAT300M=1|KAT10MP=0", "SSVSEKTNR=2|KANTON=VD|KAT300M=2|KAT10MP=0"}));
    // The short second record of licence 100 is a further membership, as a man.
    QCOMPARE(inhalt(m_db->db(), "SELECT LizenzNr, ABMitglied, Dame, GebDat FROM VVASchuetzen"),
             (QStringList{"LIZENZNR=100 B1|ABMITGLIED=B1|DAME=0|GEBDAT=01.02.1985",
                          "LIZENZNR=100|ABMITGLIED=A|DAME=0|GEBDAT=01.02.1985", "LIZENZNR=200|ABMITGLIED=A|DAME=0|GEBDAT="}));
}

void TstVVADaten::breiteDatensaetze()
{
    // Records whose texts all need the blocks' wide parameters, more than
    // a block holds, load whole. A record has at most 255 characters.
    QStringList schuetzen;
    // Each record is 199 characters long: 188 characters of text plus 11 semicolons, with four
    // texts of 33 characters. All 45 must be stored.
    for (int i = 0; i < 45; ++i)
        schuetzen.append(QStringList{"1001", QString(33, 'O'), QString(33, 'V'), "", QString::number(100 + i),
                                     QString(33, 'N'), QString(33, 'H'), "5000", QString(33, 'A'), "01.02.1985", "", "ja"}
                             .join(';'));
    // The club's place is widened to 80 characters, the field limit.
    schreibeDateien({verein("1001", "19", "Deutsch", {"1", "", "", "", "", ""}).replace("Ort 1001", QString(80, 'O'))},
                    "BANLASSG300.TXT", schuetzen);
    ladeUeberHub("300m");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 45);
    // Licence 144 is the last row. Its stored surname and club place come from fields 6 and 9.
    QCOMPARE(m_db->wert("SELECT SName || Ort FROM VVASchuetzen WHERE LizenzNr = '144'").toString(),
             QString(33, 'N') + QString(33, 'A'));
}

void TstVVADaten::beschaedigteDateien_data()
{
    // Damaged copies of the good files: each is refused naming file, line
    // and field with nothing written, or loaded exactly as it now reads.
    QTest::addColumn<bool>("vereinsDatei");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("vereine");
    QTest::addColumn<QStringList>("schuetzen");
    // Each refusal message must begin with the name of the file concerned.
    const QString v = "Datei VEREINEXPORTB.TXT";
    const QString s = "Datei BANLASSG300.TXT";
    // The clubs are encoded as 8-bit Latin-1 (so "Genève" holds the byte 0xE8) and the shooters as
    // UTF-8.
    const QByteArray vereine = datei(gueltigeVereine);
    const QByteArray schuetzen = utf8(gueltigeSchuetzen);
    // An empty message marks a row that must load; the lists give what the tables must then hold.
    const auto geladen = [&](const char* name, bool vereinsDatei, const QByteArray& inhalt,
                             const QStringList& vereinsZeilen, const QStringList& schuetzenZeilen) {
        QTest::newRow(name) << vereinsDatei << inhalt << QString() << vereinsZeilen << schuetzenZeilen;
    };
    // A refused load must leave both tables empty, so the expected lists are empty.
    const auto abgewiesen = [&](const char* name, bool vereinsDatei, const QByteArray& inhalt, const QString& meldung) {
        QTest::newRow(name) << vereinsDatei << inhalt << meldung << QStringList() << QStringList();
    };
    geladen("gut", true, vereine, geladeneVereine, geladeneSchuetzen);
    // chopped(6) removes ";;;;\r\n", so the last record ends in "…;3;1" without a line end.
    abgewiesen("Vereine im Datensatz abgeschnitten", true, vereine.chopped(6),
               v + ", Zeile 4: der letzte Datensatz hat kein Zeilenende");
    // Cut at a line boundary, after the second club, the file is simply shorter and loads the
    // first two clubs.
    geladen("Vereine an der Zeilengrenze abgeschnitten", true, datei(gueltigeVereine.first(3)),
            geladeneVereine.first(2), geladeneSchuetzen);
    geladen("Vereine Zeile gelöscht", true, datei(geaendert(gueltigeVereine, 2, "")),
            {geladeneVereine.at(0), geladeneVereine.at(2)}, geladeneSchuetzen);
    abgewiesen("Vereine Zeile doppelt", true, datei(eingefuegt(gueltigeVereine, 2, gueltigeVereine.at(1))),
               v + ", Zeile 3: Feld 1: die Sektion 1001 steht schon in Zeile 2");
    // Without the canton field, field 2 becomes "x".
    abgewiesen("Vereine Feld fehlt", true, datei(geaendert(gueltigeVereine, 1, "1001;x;y;Aarau;SG Aarau;Deutsch;1")),
               v + ", Zeile 2: Feld 2 \"x\" ist keine ganze Zahl von 0 bis 99");
    abgewiesen("Vereine Kanton 19999", true,
               datei(geaendert(gueltigeVereine, 1, "1001;19999;x;y;Aarau;SG Aarau;Deutsch;1")),
               v + ", Zeile 2: Feld 2 \"19999\" ist keine ganze Zahl von 0 bis 99");
    abgewiesen("Vereine Kategorie 20", true,
               datei(geaendert(gueltigeVereine, 1, "1001;19;x;y;Aarau;SG Aarau;Deutsch;20")),
               v + ", Zeile 2: Feld 8 \"20\" ist keine ganze Zahl von 0 bis 19");
    abgewiesen("Vereine Name mit 81 Zeichen", true,
               datei(geaendert(gueltigeVereine, 1, "1001;19;x;y;Aarau;" + QString(81, 'S') + ";Deutsch;1")),
               v + ", Zeile 2: Feld 6 länger als 80 Zeichen");
    // A DOS file's "ü" and "è" are bytes that ISO 8859-1 leaves to control characters.
    abgewiesen("Vereine aus einer DOS-Codepage", true, QByteArray(vereine).replace("Gen\xE8ve", "Gen\x8Ave"),
               v + ", Zeile 3: Feld 5 enthält das Byte 0x8A, das in ISO 8859-1 kein Zeichen ist");
    abgewiesen("Vereine undefiniertes Byte", true, QByteArray(vereine).replace("SG Aarau", "S\x81 Aarau"),
               v + ", Zeile 2: Feld 6 enthält das Byte 0x81");
    // This variant is the club file in UTF-8, and only the € is refused, because the database
    // cannot store it.
    abgewiesen("Vereine Euro-Zeichen im Namen", true, utf8(gueltigeVereine).replace("SG Aarau", "SG €"),
               v + ", Zeile 2: Feld 6 \"SG €\" enthält Zeichen, die nicht gespeichert werden können: €");
    // The explicit length of 11 keeps the embedded NUL in the byte array.
    abgewiesen("Vereine NUL", true, QByteArray(vereine).replace("Lugano;Tiro", QByteArray("Lug\0no;Tiro", 11)),
               v + ", Zeile 4: Feld 5 enthält ein NUL-Zeichen");
    // UTF-16 with a byte order mark is refused as a whole, without a line number.
    abgewiesen("Vereine UTF-16", true, utf16(gueltigeVereine, true), v + " ist in UTF-16 geschrieben");
    abgewiesen("Vereine leer", true, QByteArray(), v + ": keine Datensätze nach der Kopfzeile");
    // A blank line, a line of bare separators and a line of spaces at the end are all ignored.
    geladen("Vereine leere Zeilen am Ende", true, vereine + "\r\n;;;;;;;\r\n  \r\n", geladeneVereine, geladeneSchuetzen);

    abgewiesen("Schützen im Datensatz abgeschnitten", false, schuetzen.chopped(6),
               s + ", Zeile 5: der letzte Datensatz hat kein Zeilenende");
    // Header and three shooters; Keller (licence 300) is not loaded.
    geladen("Schützen an der Zeilengrenze abgeschnitten", false, utf8(gueltigeSchuetzen.first(4)), geladeneVereine,
            geladeneSchuetzen.first(3));
    geladen("Schützen Zeile gelöscht", false, utf8(geaendert(gueltigeSchuetzen, 3, "")), geladeneVereine,
            {geladeneSchuetzen.at(0), geladeneSchuetzen.at(1), geladeneSchuetzen.at(3)});
    // With index 1 gone, licence 100's first row is now its "nein" row.
    abgewiesen("Schützen Hauptmitgliedschaft gelöscht", false, utf8(geaendert(gueltigeSchuetzen, 1, "")),
               s + ", Zeile 2: Feld 12 \"nein\": die erste Zeile der Lizenz 100 ist nicht ihre Hauptmitgliedschaft");
    abgewiesen("Schützen Zeile doppelt", false, utf8(eingefuegt(gueltigeSchuetzen, 2, gueltigeSchuetzen.at(1))),
               s + ", Zeile 3: Feld 5: die Lizenz 100 ist schon in Zeile 2 Mitglied der Sektion 1001");
    // Removing the first name shifts the fields, so field 10 holds "weiblich".
    abgewiesen("Schützen Feld fehlt", false, utf8(gueltigeSchuetzen).replace(";Anna;", ";"),
               s + ", Zeile 4: Feld 10 \"weiblich\" ist kein Datum");
    // The comma merges two fields, so "männlich" becomes field 10.
    abgewiesen("Schützen Trennzeichen geändert", false, utf8(gueltigeSchuetzen).replace("300;Keller", "300,Keller"),
               s + ", Zeile 5: Feld 10 \"männlich\" ist kein Datum");
    abgewiesen("Schützen UTF-8-Byte geändert", false, utf8(gueltigeSchuetzen).replace("Sch\xC3\xBC", "Sch\xC3x"),
               s + ", Zeile 4: kein gültiges UTF-8");
    abgewiesen("Schützen eine Zeile 8-Bit", false,
               utf8(gueltigeSchuetzen.first(3)) + datei(gueltigeSchuetzen.mid(3)),
               s + ", Zeile 4: kein gültiges UTF-8");
    abgewiesen("Schützen UTF-16 ohne BOM", false, utf16(gueltigeSchuetzen, false),
               s + ", Zeile 1: Feld 1 enthält ein NUL-Zeichen");
    abgewiesen("Schützen NUL", false, utf8(gueltigeSchuetzen).replace("Keller", QByteArray("Kel\0er", 6)),
               s + ", Zeile 5: Feld 6 enthält ein NUL-Zeichen");
    abgewiesen("Schützen Jahr 19999", false, utf8(gueltigeSchuetzen).replace("05.06.1970", "05.06.19999"),
               s + ", Zeile 5: Feld 10 \"05.06.19999\" ist kein Datum");
    abgewiesen("Schützen Jahr 1899", false, utf8(gueltigeSchuetzen).replace("05.06.1970", "05.06.1899"),
               s + ", Zeile 5: Feld 10 \"05.06.1899\" ist kein Geburtsdatum von 1900 bis heute");
    // The date is worked out at run time, so the day after today is always refused as a birth
    // date.
    const QString morgen = QDate::currentDate().addDays(1).toString("dd.MM.yyyy");
    abgewiesen("Schützen geboren morgen", false, utf8(gueltigeSchuetzen).replace("05.06.1970", morgen.toLatin1()),
               s + ", Zeile 5: Feld 10 \"" + morgen + "\" ist kein Geburtsdatum von 1900 bis heute");
    abgewiesen("Schützen Name mit 41 Zeichen", false, utf8(gueltigeSchuetzen).replace("Keller", QByteArray(41, 'K')),
               s + ", Zeile 5: Feld 6 länger als 40 Zeichen");
    abgewiesen("Schützen Vorname ausserhalb Latin-1", false, utf8(gueltigeSchuetzen).replace("Urs", "Łukasz"),
               s + ", Zeile 5: Feld 7 \"Łukasz\" enthält Zeichen, die nicht gespeichert werden können: Ł");
    abgewiesen("Schützen leer", false, QByteArray(), s + ": keine Datensätze nach der Kopfzeile");
    geladen("Schützen leere Zeilen am Ende", false, schuetzen + "\r\n\r\n;;;\r\n", geladeneVereine, geladeneSchuetzen);
}

void TstVVADaten::beschaedigteDateien()
{
    QFETCH(bool, vereinsDatei);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QFETCH(QStringList, vereine);
    QFETCH(QStringList, schuetzen);
    const QDir ordner(m_db->ordner());
    // Only one file is damaged per row; the other is written good.
    schreibeDatei(ordner.filePath("VEREINEXPORTB.TXT"), vereinsDatei ? inhalt : datei(gueltigeVereine));
    schreibeDatei(ordner.filePath("BANLASSG300.TXT"), vereinsDatei ? utf8(gueltigeSchuetzen) : inhalt);
    ladeUeberHub("300m");
    // An accepted file must produce no error at all.
    if (meldung.isEmpty()) {
        QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    } else {
        // A refused load gives exactly one error, ends with the fixed sentence and shows no
        // information text.
        QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
        const QString text = m_dialoge->fehlerTexte.first();
        QVERIFY2(text.startsWith(meldung), qPrintable(text));
        QVERIFY2(text.endsWith("\nEs wurden keine VVA-Daten geladen."), qPrintable(text));
        QVERIFY(m_dialoge->informationsTexte.isEmpty());
    }
    // textZeilen joins each row with '|', in the same layout as geladeneVereine and
    // geladeneSchuetzen.
    QCOMPARE(textZeilen(m_db->db(), "SELECT SSVSektNr, Kanton, VereinOrt, VereinName, Kat300m, Kat50mG FROM VVAVereine "
                                "ORDER BY SSVSektNr"),
             vereine);
    QCOMPARE(textZeilen(m_db->db(), "SELECT LizenzNr, ABMitglied, SSVSektNr, VereinOrt, SName, SVorname, GebDat, Dame "
                                "FROM VVASchuetzen ORDER BY LizenzNr"),
             schuetzen);
}

void TstVVADaten::fehlendeDatei()
{
    // A missing shooter file is named with the system's reason; the clubs are not loaded either.
    schreibeDatei(QDir(m_db->ordner()).filePath("VEREINEXPORTB.TXT"), datei(gueltigeVereine));
    // The 10m pistol shooter file is removed while a good club file is present. The club table
    // stays empty, so a missing shooter file stops the whole load.
    QFile::remove(QDir(m_db->ordner()).filePath("BANLASSP10.TXT"));
    ladeUeberHub("10m Pistole");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().contains("BANLASSP10.TXT"), qPrintable(m_dialoge->fehlerTexte.first()));
    QCOMPARE(anzahl(m_db->db(), "VVAVereine"), 0);
}

void TstVVADaten::loeschenUeberHub_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("ja") << true;
    QTest::newRow("nein") << false;
}

void TstVVADaten::loeschenUeberHub()
{
    QFETCH(bool, ja);
    // Rows are put in directly, so deleting does not depend on a load.
    m_db->db().execute("INSERT INTO VVAVereine (SSVSektNr, VereinOrt) VALUES ('1', 'Aarau')");
    m_db->db().execute("INSERT INTO VVASchuetzen (LizenzNr, SName) VALUES ('1', 'Muster')");
    m_dialoge->antworten.enqueue(ja);
    klicke(m_hub.get(), "ButtonVVALoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich die VVA-Daten löschen ?"});
    // Only a yes deletes and tells the user to restart; a no leaves both rows.
    QCOMPARE(m_dialoge->informationsTexte,
             ja ? QStringList{"VVA-Daten wurden gelöscht. Bitte Programm beenden und neu starten!"} : QStringList{});
    QCOMPARE(anzahl(m_db->db(), "VVAVereine"), ja ? 0 : 1);
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), ja ? 0 : 1);
}

void TstVVADaten::textMitHochkomma()
{
    // Quotes in names reach the database as they stand.
    QString zeile = schuetze("7", "D'Alessandro", "ja");
    const QList<VVASchuetze> schuetzen = VVADatenDateien::schuetzen({kopf, zeile}, "S.TXT");
    QList<VVAVerein> vereine = VVADatenDateien::vereine({kopf, verein("8", "21", "Italienisch", {"1", "", "", "", "", ""})},
                                                        "300m", "V.TXT");
    // The apostrophe is put into the club name after parsing, and VVADaten::schreibe writes it
    // without the hub.
    vereine.first().name = "Tiro a' segno";
    VVADaten::schreibe(m_db->db(), vereine, schuetzen);
    QCOMPARE(m_db->wert("SELECT SName FROM VVASchuetzen WHERE LizenzNr = '7'").toString(), QString("D'Alessandro"));
    QCOMPARE(m_db->wert("SELECT VereinName FROM VVAVereine WHERE SSVSektNr = '8'").toString(), QString("Tiro a' segno"));
}

QTEST_MAIN(TstVVADaten)
#include "tst_vvadaten.moc"
