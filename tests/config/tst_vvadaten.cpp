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

namespace {

const QString kopf = "Kopfzeile";

// A club record; categories in file order 300m, 50m KK, 10m G, 50m P, 25m P, 10m P.
QString verein(const QString& sektNr, const QString& kanton, const QString& sprache, const QStringList& kategorien)
{
    return QStringList{sektNr, kanton, "x", "y", "Ort " + sektNr, "Verein " + sektNr, sprache}.join(';') + ';'
        + kategorien.join(';');
}

QString schuetze(const QString& lizenz, const QString& name, const QString& haupt, const QString& datum = "01.02.1985")
{
    return QStringList{"1001", "Aarau", "SG Aarau", "-", lizenz, name, "Hans", "5000", "Aarau", datum, "männlich", haupt}
        .join(';');
}

QByteArray datei(const QStringList& zeilen)
{
    return (zeilen.join("\r\n") + "\r\n").toLatin1();
}

} // namespace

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
    void zeilenweiseKodierung();
    void ohneDatensaetze_data();
    void ohneDatensaetze();
    void fehlerhafteDateiSchreibtNichts();
    void loeschenUeberHub_data();
    void loeschenUeberHub();
    void textMitHochkomma();

private:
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
    m_hub = std::make_unique<TFestDefinitionen>(m_db->datenbankName(), m_db->ordner(), nullptr);
}

void TstVVADaten::cleanup()
{
    m_hub.reset();
    m_dialoge.reset();
}

void TstVVADaten::schreibeDateien(const QStringList& vereine, const QString& schuetzenDatei, const QStringList& schuetzen)
{
    const QDir ordner(m_db->ordner());
    schreibeDatei(ordner.filePath("VEREINEXPORTB.TXT"), datei(QStringList{kopf} + vereine));
    schreibeDatei(ordner.filePath(schuetzenDatei), datei(QStringList{kopf} + schuetzen));
}

void TstVVADaten::ladeUeberHub(const QString& distanz)
{
    control<QComboBox>(m_hub.get(), "Distanz")->setCurrentText(distanz);
    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
}

void TstVVADaten::kantone_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("kuerzel");
    const QStringList kantone{"CH", "ZH", "BE", "LU", "UR", "SZ", "OW", "NW", "GL", "ZG", "FR", "SO", "BS", "BL",
                              "SH", "AR", "AI", "SG", "GR", "AG", "TG", "TI", "VD", "VS", "NE", "GE", "JU"};
    for (int nummer = 0; nummer < kantone.size(); ++nummer)
        QTest::addRow("%d", nummer) << nummer << kantone.at(nummer);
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
    QTest::newRow("25m zählt für Pistole") << "50/25m Pistole" << QStringList{"", "", "", "", "4", ""} << true;
    QTest::newRow("50m zählt für Pistole") << "50/25m Pistole" << QStringList{"", "", "", "4", "", ""} << true;
    QTest::newRow("50m KK fehlt") << "50m KK" << QStringList{"1", "", "1", "1", "1", "1"} << false;
}

void TstVVADaten::vereineJeDistanz()
{
    QFETCH(QString, distanz);
    QFETCH(QStringList, kategorien);
    QFETCH(bool, geladen);
    const QList<VVAVerein> vereine =
        VVADatenDateien::vereine({kopf, verein("77", "37", "Deutsch", kategorien)}, distanz, "V.TXT");
    QCOMPARE(vereine.size(), geladen ? 1 : 0);
    if (!geladen)
        return;
    QCOMPARE(vereine.first().kanton, QString("FR"));
    // Column order Kat300m, Kat50mP, Kat25mP, Kat50mG, Kat10mG, Kat10mP; empty becomes "0".
    const QStringList erwartet{kategorien.value(0), kategorien.value(3), kategorien.value(4),
                               kategorien.value(1), kategorien.value(2), kategorien.value(5)};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(vereine.first().kategorien.at(i), erwartet.at(i).isEmpty() ? QString("0") : erwartet.at(i));
}

void TstVVADaten::mitgliedschaften()
{
    QStringList zeilen{kopf, schuetze("100", "Erst", "ja"), schuetze("100", "Erst", "nein"),
                       schuetze("100", "Erst", "nein"), schuetze("200", "Zweit", "ja"),
                       // A repeated "ja" of the same licence is a further membership.
                       schuetze("200", "Zweit", "ja")};
    for (int i = 0; i < 10; ++i)
        zeilen.append(schuetze("300", "Dritt", i == 0 ? "ja" : "nein"));
    const QList<VVASchuetze> schuetzen = VVADatenDateien::schuetzen(zeilen, "S.TXT");
    QStringList gespeichert;
    for (const VVASchuetze& s : schuetzen)
        gespeichert.append(s.lizenzNr + "|" + s.abMitglied);
    QStringList erwartet{"100|A", "100 B1|B1", "100 B2|B2", "200|A", "200 B1|B1", "300|A"};
    for (int i = 1; i <= 9; ++i)
        erwartet.append(QString("300 B%1|B%1").arg(i));
    // The eleventh membership of 300 finds no suffix and is left out.
    QCOMPARE(gespeichert, erwartet);

    // Without a main membership at the start there is no suffix to advance.
    QVERIFY(VVADatenDateien::schuetzen({kopf, schuetze("400", "Ohne", "nein")}, "S.TXT").isEmpty());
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
    QTest::newRow("Komma statt Semikolon") << false << QString(gut).replace(';', ',') << "gefunden";
    QTest::newRow("leere Zeile") << false << "" << "leere Zeile";
    QTest::newRow("kein Datum") << false << schuetze("1", "A", "ja", "31.02.1985") << "kein Datum";
    QTest::newRow("Datum als Text") << false << schuetze("1", "A", "ja", "gestern") << "kein Datum";
    QTest::newRow("Lizenz fehlt") << false << schuetze("", "A", "ja") << "Feld 5 ist leer";
    QTest::newRow("Feld zu lang") << false << schuetze("1", QString(41, 'x'), "ja") << "Feld 6";
    QTest::newRow("Kanton keine Zahl") << true << verein("1", "ZH", "Deutsch", {"1", "", "", "", "", ""})
                                       << "Feld 2";
    QTest::newRow("Kategorie keine Zahl") << true << verein("1", "1", "Deutsch", {"1) OR (1=1", "", "", "", "", ""})
                                          << "Feld 8";
    QTest::newRow("Verein mit zusätzlichem Feld") << true << verein("1", "1", "Deutsch", {"1", "", "", "", "", "", ""})
                                                  << "13 Felder";
    QTest::newRow("Verein ohne Trennzeichen") << true << "1,19,x,y,Ort,Name,Deutsch,1" << "1 gefunden";
    QTest::newRow("kurzer Verein, Kategorie keine Zahl") << true << "1;19;x;y;Ort;Name;Deutsch;eins" << "Feld 8";
    // A record of up to 255 characters with fields of up to 80; the unused
    // fields 4 and 11 take the length. An empty reason: the line is taken.
    const auto lang = [](int vornameLaenge, int feld4Laenge) {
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
    for (int i = 0; i < 5000; ++i)
        schuetzen.append(schuetze(QString::number(100000 + i), "Name" + QString::number(i), "ja"));
    schuetzen.append(schuetze("100000", "Name0", "nein"));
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
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich neue VVA-Daten laden ?"});
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"2 deutschsprachige, 1 französischsprachige und 1 italienischsprachige Vereine geladen"});
    QCOMPARE(anzahl(m_db->db(), "VVAVereine"), 5);
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 5001);
    QCOMPARE(m_db->wert("SELECT Kanton FROM VVAVereine WHERE SSVSektNr = '2'").toString(), QString("VD"));
    QCOMPARE(m_db->wert("SELECT Kat300m FROM VVAVereine WHERE SSVSektNr = '3'").toInt(), 3);
    QCOMPARE(m_db->wert("SELECT ABMitglied FROM VVASchuetzen WHERE LizenzNr = '100000 B1'").toString(), QString("B1"));
    QCOMPARE(m_db->wert("SELECT GebDat FROM VVASchuetzen WHERE LizenzNr = '104999'").toString(), QString("01.02.1985"));

    // A second load adds nothing and says so.
    m_dialoge->leeren();
    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"0 deutschsprachige, 0 französischsprachige und 0 italienischsprachige Vereine geladen"});
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 5001);

    // No: nothing is read.
    m_dialoge->leeren();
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
    schreibeDatei(ordner.filePath("VEREINEXPORTB.TXT"),
                  datei({kopf, "1;19;x;y;Aarau;SG Aarau;Deutsch;1", verein("2", "22", "Franzoesisch", {"2"})}) + "\r\n");
    const QString kurz = schuetze("100", "Kurz", "ja");
    schreibeDatei(ordner.filePath("BANLASSG300.TXT"),
                  datei({kopf, kurz, kurz.left(kurz.indexOf(";männlich")), "1001;Aarau;SG Aarau;-;200;Ohne;Datum;;;;;ja"})
                      + "\r\n  \r\n");
    ladeUeberHub("300m");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_dialoge->informationsTexte,
             QStringList{"1 deutschsprachige, 1 französischsprachige und 0 italienischsprachige Vereine geladen"});
    QCOMPARE(inhalt(m_db->db(), "SELECT SSVSektNr, Kanton, Kat300m, Kat10mP FROM VVAVereine"),
             (QStringList{"SSVSEKTNR=1|KANTON=AG|KAT300M=1|KAT10MP=0", "SSVSEKTNR=2|KANTON=VD|KAT300M=2|KAT10MP=0"}));
    // The short second record of licence 100 is a further membership, as a man.
    QCOMPARE(inhalt(m_db->db(), "SELECT LizenzNr, ABMitglied, Dame, GebDat FROM VVASchuetzen"),
             (QStringList{"LIZENZNR=100 B1|ABMITGLIED=B1|DAME=0|GEBDAT=01.02.1985",
                          "LIZENZNR=100|ABMITGLIED=A|DAME=0|GEBDAT=01.02.1985", "LIZENZNR=200|ABMITGLIED=A|DAME=0|GEBDAT="}));
}

void TstVVADaten::zeilenweiseKodierung()
{
    // An office edited one line with an 8-bit editor; the UTF-8 lines keep their umlauts.
    const QDir ordner(m_db->ordner());
    const auto utf8 = [](const QStringList& zeilen) { return (zeilen.join("\r\n") + "\r\n").toUtf8(); };
    schreibeDatei(ordner.filePath("VEREINEXPORTB.TXT"),
                  utf8({kopf, verein("1", "19", "Deutsch", {"1", "", "", "", "", ""}).replace("Ort 1", "Zürich")}));
    schreibeDatei(ordner.filePath("BANLASSG300.TXT"),
                  utf8({kopf, schuetze("100", "Schürch", "ja")}) + datei({schuetze("200", "Müller", "ja")}));
    ladeUeberHub("300m");
    QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(m_dialoge->fehlerTexte.join('\n')));
    QCOMPARE(m_db->wert("SELECT VereinOrt FROM VVAVereine").toString(), QString("Zürich"));
    QCOMPARE(inhalt(m_db->db(), "SELECT SName FROM VVASchuetzen"), (QStringList{"SNAME=Müller", "SNAME=Schürch"}));
}

void TstVVADaten::ohneDatensaetze_data()
{
    QTest::addColumn<QString>("dateiName");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("leer") << "VEREINEXPORTB.TXT" << QByteArray();
    QTest::newRow("nur Kopfzeile") << "VEREINEXPORTB.TXT" << QByteArray("Kopfzeile\r\n\r\n");
    QTest::newRow("ohne Zeilenumbruch") << "BANLASSG300.TXT" << QByteArray("Kopfzeile");
    QTest::newRow("Zeilenenden nur CR")
        << "BANLASSG300.TXT" << (QStringList{kopf, schuetze("1", "A", "ja")}.join('\r') + '\r').toLatin1();
}

void TstVVADaten::ohneDatensaetze()
{
    QFETCH(QString, dateiName);
    QFETCH(QByteArray, inhalt);
    schreibeDateien({verein("1", "19", "Deutsch", {"1", "", "", "", "", ""})}, "BANLASSG300.TXT",
                    {schuetze("1", "A", "ja")});
    schreibeDatei(QDir(m_db->ordner()).filePath(dateiName), inhalt);
    ladeUeberHub("300m");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().startsWith("Datei " + dateiName + ": keine Datensätze"),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QVERIFY(m_dialoge->fehlerTexte.first().contains("keine VVA-Daten geladen"));
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(anzahl(m_db->db(), "VVAVereine"), 0);
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 0);
}

void TstVVADaten::fehlerhafteDateiSchreibtNichts()
{
    // The clubs are good, the shooter file's fourth line is not: nothing is loaded.
    schreibeDateien({verein("1", "19", "Deutsch", {"", "", "", "", "", "1"})}, "BANLASSP10.TXT",
                    {schuetze("1", "A", "ja"), schuetze("2", "B", "ja"), schuetze("3", "C", "ja", "1985")});
    control<QComboBox>(m_hub.get(), "Distanz")->setCurrentText("10m Pistole");
    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
    QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
    QVERIFY2(m_dialoge->fehlerTexte.first().startsWith("Datei BANLASSP10.TXT, Zeile 4: "),
             qPrintable(m_dialoge->fehlerTexte.first()));
    QVERIFY(m_dialoge->fehlerTexte.first().contains("keine VVA-Daten geladen"));
    QVERIFY(m_dialoge->informationsTexte.isEmpty());
    QCOMPARE(anzahl(m_db->db(), "VVAVereine"), 0);
    QCOMPARE(anzahl(m_db->db(), "VVASchuetzen"), 0);

    // A missing shooter file is named with the system's reason.
    m_dialoge->leeren();
    QFile::remove(QDir(m_db->ordner()).filePath("BANLASSP10.TXT"));
    m_dialoge->antworten.enqueue(true);
    klicke(m_hub.get(), "ButtonVVALaden");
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
    m_db->db().execute("INSERT INTO VVAVereine (SSVSektNr, VereinOrt) VALUES ('1', 'Aarau')");
    m_db->db().execute("INSERT INTO VVASchuetzen (LizenzNr, SName) VALUES ('1', 'Muster')");
    m_dialoge->antworten.enqueue(ja);
    klicke(m_hub.get(), "ButtonVVALoeschen");
    QCOMPARE(m_dialoge->fragen, QStringList{"Wollen Sie wirklich die VVA-Daten löschen ?"});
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
    vereine.first().name = "Tiro a' segno";
    VVADaten::schreibe(m_db->db(), vereine, schuetzen);
    QCOMPARE(m_db->wert("SELECT SName FROM VVASchuetzen WHERE LizenzNr = '7'").toString(), QString("D'Alessandro"));
    QCOMPARE(m_db->wert("SELECT VereinName FROM VVAVereine WHERE SSVSektNr = '8'").toString(), QString("Tiro a' segno"));
}

QTEST_MAIN(TstVVADaten)
#include "tst_vvadaten.moc"
