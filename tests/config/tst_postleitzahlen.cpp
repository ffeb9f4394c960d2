// Postal codes: the directory files of swisstopo and Swiss Post loaded through
// the hub's button replace FSPLZ exactly; a damaged file is refused, named
// with its line and field, and a rejected row leaves the table as it was; a code loaded
// fills the town in the registration window, and F5 saves both.
#include "PlanwerkTestHilfen.h"
#include "Postleitzahlen.h"
#include "SkriptDialoge.h"
#include "TFestDefinitionen.h"
#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradStart.h"

#include "db/DatabaseError.h"

#include <QDir>
#include <QStringEncoder>

namespace {

// Name of the file written into the database folder; every refusal message expected in
// beschaedigteDatei starts with "Datei plz.csv", so renaming it changes all of those messages.
const QString dateiName = QStringLiteral("plz.csv");

// Header of the town directory format with ten semicolon-separated columns; every row from
// ortschaft must also have ten fields, which the "Feld fehlt" case relies on when it expects 9
// found against 10.
const QString ortschaftenKopf =
    QStringLiteral("Ortschaftsname;PLZ;Zusatzziffer;Gemeindename;BFS-Nr;Kantonskürzel;E;N;Sprache;Validity");

// Builds one row matching ortschaftenKopf, with the town in field 1 and the code in field 2; that
// is why the refusals name "Feld 1" for the town and "Feld 2" for the code. Only the fourth field
// varies besides those two, so Zürich 8001 in municipality Zürich and in Dübendorf differ only
// there and must end up as one table entry.
QString ortschaft(const QString& ort, const QString& plz, const QString& gemeinde = QStringLiteral("Gemeinde"))
{
    return QStringList{ort, plz, "00", gemeinde, "1", "ZH", "2679402.872", "1235842.010", "de", "2008-07-01"}.join(';');
}

// Swiss Post's columns, the town's outline among them, which makes a line long.
const QString postKopf = QStringLiteral("REC_ART;ONRP;BFSNR;PLZ_TYP;POSTLEITZAHL;PLZ_ZZ;GPLZ;ORTBEZ18;ORTBEZ27;"
                                        "KANTON;SPRACHCODE;SPRACHCODE_ABW;BRIEFZ_DURCH;GILT_AB_DAT;"
                                        "PLZ_BRIEFZUST;PLZ_COFF;Geo Shape;Geokoordinaten");

QString postZeile(const QString& plz, const QString& ort18, const QString& ort27)
{
    // Thirty bracketed points with the index appended to both numbers, e.g. i = 3 gives "[6.873,
    // 46.483]", which make the outline field and the line long.
    QStringList punkte;
    for (int i = 0; i < 30; ++i)
        punkte << QStringLiteral("[6.87%1, 46.48%1]").arg(i);
    // The outline is one quoted CSV field with its inner quotes doubled, so the reader must
    // unquote it, commas and doubled quotes included, and still count 18 fields.
    const QString umriss =
        QStringLiteral("\"{\"\"coordinates\"\": [[%1]], \"\"type\"\": \"\"Polygon\"\"}\"").arg(punkte.join(", "));
    // Eighteen fields, one per column of postKopf: the code is field 5 and the 18- and
    // 27-character names are fields 8 and 9. The last field holds an unquoted comma.
    return QStringList{"1", "150", "5889", "20", plz, "00", "1806", ort18, ort27, "VD", "2", "", "1806",
                       "1988-05-22", "180600", "J", umriss, "46.48, 6.87"}
        .join(';');
}

QByteArray utf8MitBom(const QStringList& zeilen)
{
    // Prepends the UTF-8 byte order mark and ends every line, the last included, with CR LF; that
    // final line ending matters because a file cut inside its last record is refused.
    return "\xEF\xBB\xBF" + (zeilen.join("\r\n") + "\r\n").toUtf8();
}

QByteArray windows1252(const QStringList& zeilen)
{
    // No byte order mark is written; the DOS codepage case starts from these bytes and swaps a
    // single one.
    QStringEncoder kodierer("Windows-1252");
    return kodierer(zeilen.join("\r\n") + "\r\n");
}

// The table after init, formatted as tabelle() returns it; every refused or cancelled load must
// leave exactly this.
const QStringList vorher{"3000|Bern", "9999|Altort"};

} // namespace

// Drives the hub's load button with scripted dialogs, then checks the messages shown and the FSPLZ
// table, and finally the registration window.
class TstPostleitzahlen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ladenFuelltTabelle_data();
    void ladenFuelltTabelle();
    void beschaedigteDatei_data();
    void beschaedigteDatei();
    void abgewieseneZeileLaesstTabelle();
    void abbrechenLaesstTabelle();
    void ortImAnmeldefenster();

private:
    // Created once in initTestCase and shared by all tests; init resets its FSPLZ table before
    // each one.
    std::unique_ptr<TestDatenbank> m_db;
    // Recreated in init before the hub and reset in cleanup after it, so each test starts with
    // empty file, message and answer queues.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<TFestDefinitionen> m_hub;

    QStringList tabelle();
    void ladeUeberHub(const QByteArray& inhalt);
};

void TstPostleitzahlen::initTestCase()
{
    m_db = std::make_unique<TestDatenbank>();
}

void TstPostleitzahlen::init()
{
    // Resets FSPLZ to two rows, and the QCOMPARE confirms ersetze leaves exactly those, so every
    // test starts from vorher.
    Postleitzahlen::ersetze(m_db->db(), {{"3000", "Bern"}, {"9999", "Altort"}});
    QCOMPARE(tabelle(), vorher);
    m_dialoge = std::make_unique<SkriptDialoge>();
    m_hub = std::make_unique<TFestDefinitionen>(m_db->datenbankName(), m_db->ordner(), nullptr);
}

void TstPostleitzahlen::cleanup()
{
    m_hub.reset();
    m_dialoge.reset();
}

// Rows come sorted by code, then town, as "PLZ|Ort", so expected lists must be written in that
// order; e.g. the two towns of 8914 come out as Aeugst am Albis before Aeugstertal.
QStringList TstPostleitzahlen::tabelle()
{
    SqlQuery query(m_db->db());
    query.add(QStringLiteral("SELECT PLZ, Ort FROM FSPLZ ORDER BY PLZ, Ort"));
    query.open();
    QStringList zeilen;
    while (query.next())
        zeilen << query.value(0).toString() + '|' + query.value(1).toString();
    return zeilen;
}

void TstPostleitzahlen::ladeUeberHub(const QByteArray& inhalt)
{
    // The path queued in dateien answers the next file request, and the click on ButtonPLZLaden
    // then reads that file.
    const QString pfad = QDir(m_db->ordner()).filePath(dateiName);
    schreibeDatei(pfad, inhalt);
    m_dialoge->dateien.enqueue(pfad);
    klicke(m_hub.get(), "ButtonPLZLaden");
}

void TstPostleitzahlen::ladenFuelltTabelle_data()
{
    // The first row has six data lines but five expected entries, because the two Zürich 8001
    // lines collapse into one.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("erwartet");
    // Two towns of one code, and a town listed once per municipality it spans.
    QTest::newRow("Ortschaftenverzeichnis, UTF-8") << utf8MitBom(
        {ortschaftenKopf, ortschaft("Aeugst am Albis", "8914"), ortschaft("Aeugstertal", "8914"),
         ortschaft("Zürich", "8001", "Zürich"), ortschaft("Zürich", "8001", "Dübendorf"),
         ortschaft("Neuchâtel", "2000"), ortschaft("Sta. Maria Val Müstair", "7536")})
        << QStringList{"2000|Neuchâtel", "7536|Sta. Maria Val Müstair", "8001|Zürich", "8914|Aeugst am Albis",
                       "8914|Aeugstertal"};
    // The 27-character name, not the 18-character one; quotes around a field dropped.
    QTest::newRow("PLZ-Verzeichnis der Post, Windows-1252")
        << windows1252({postKopf, postZeile("1806", "St-Légier-La Chi", "St-Légier-La Chiésaz"),
                        postZeile("\"1800\"", "Vevey", "\"Vevey\""), postZeile("6900", "Lugano", "Lugano")})
        << QStringList{"1800|Vevey", "1806|St-Légier-La Chiésaz", "6900|Lugano"};
}

void TstPostleitzahlen::ladenFuelltTabelle()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, erwartet);
    ladeUeberHub(inhalt);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    // The count in the message is that of distinct entries stored, e.g. 5 for the first row, not
    // the 6 lines read.
    QCOMPARE(m_dialoge->informationsTexte, QStringList{QStringLiteral("%1 Postleitzahlen geladen").arg(erwartet.size())});
    QCOMPARE(tabelle(), erwartet);
}

void TstPostleitzahlen::beschaedigteDatei_data()
{
    // Damaged copies of a good file: each is refused naming the line (and
    // the field) with the table as it was, or loaded exactly as it now reads.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("erwartet");
    const QStringList gut{ortschaftenKopf, ortschaft("Aeugst am Albis", "8914"), ortschaft("Aeugstertal", "8914"),
                          ortschaft("Zürich", "8001", "Zürich"), ortschaft("Neuchâtel", "2000")};
    const QStringList geladen{"2000|Neuchâtel", "8001|Zürich", "8914|Aeugst am Albis", "8914|Aeugstertal"};
    const QByteArray datei = utf8MitBom(gut);
    // Every refusal expects the message to start with the file name and the table to stay at
    // vorher.
    const auto abgewiesen = [](const char* name, const QByteArray& inhalt, const QString& meldung) {
        QTest::newRow(name) << inhalt << "Datei plz.csv" + meldung << vorher;
    };
    const auto mit = [&gut](int i, const QString& zeile) {
        QStringList zeilen = gut;
        zeilen.insert(i, zeile);
        return utf8MitBom(zeilen);
    };
    QTest::newRow("gut") << datei << QString() << geladen;
    // Dropping Neuchâtel, the last data line, still leaves a file ending in CR LF, so it loads;
    // geladen.mid(1) removes 2000|Neuchâtel, which sorts first.
    QTest::newRow("an der Zeilengrenze abgeschnitten") << utf8MitBom(gut.first(4)) << QString() << geladen.mid(1);
    QTest::newRow("Zeile gelöscht") << utf8MitBom(QStringList(gut).mid(0, 2) + gut.mid(3)) << QString()
                                    << QStringList{"2000|Neuchâtel", "8001|Zürich", "8914|Aeugst am Albis"};
    // A town listed once per municipality it spans is one entry.
    QTest::newRow("Zeile doppelt") << mit(3, gut.at(2)) << QString() << geladen;
    // A quoted town with a space inside the quotes still counts as a duplicate of Aeugstertal, so
    // the count stays at four.
    QTest::newRow("doppelt mit Leerzeichen in Anführungszeichen")
        << mit(3, ortschaft("\"Aeugstertal \"", "8914")) << QString() << geladen;
    // Trailing lines that are empty, hold only empty fields or only a space are ignored, whereas
    // an empty line between records is refused below.
    QTest::newRow("leere Zeilen am Ende") << datei + "\r\n;;;\r\n \r\n" << QString() << geladen;
    abgewiesen("im Datensatz abgeschnitten", datei.chopped(5),
               ", Zeile 5: der letzte Datensatz hat kein Zeilenende: die Datei ist abgeschnitten");
    abgewiesen("Buchstabe in der PLZ", QByteArray(datei).replace(";8001;", ";80O1;"),
               ", Zeile 4: Feld 2 \"80O1\" ist keine Postleitzahl (erwartet bis 10 Ziffern)");
    abgewiesen("PLZ leer", mit(2, ortschaft("Thun", "")), ", Zeile 3: Feld 2 \"\" ist keine Postleitzahl");
    abgewiesen("UTF-8-Byte geändert", QByteArray(datei).replace("Z\xC3\xBCrich", "Z\xC3xrich"),
               ", Zeile 4: kein gültiges UTF-8");
    abgewiesen("Feld fehlt", QByteArray(datei).replace("Aeugstertal;8914;00;", "Aeugstertal;8914;"),
               ", Zeile 3: 10 Felder wie in der Kopfzeile erwartet, 9 gefunden");
    abgewiesen("Komma statt Strichpunkt", mit(3, QStringList{"Thun", "3600", "00", "Thun", "942", "BE"}.join(',')),
               ", Zeile 4: 10 Felder wie in der Kopfzeile erwartet, 1 gefunden");
    abgewiesen("leere Zeile dazwischen", mit(2, ""), ", Zeile 3: 10 Felder wie in der Kopfzeile erwartet");
    // The length 11 is passed because a plain literal would end at the NUL byte.
    abgewiesen("NUL im Ort", QByteArray(datei).replace("Aeugstertal", QByteArray("Aeug\0tertal", 11)),
               ", Zeile 3: Feld 1 enthält ein NUL-Zeichen");
    abgewiesen("Steuerzeichen im Ort", QByteArray(datei).replace("Aeugstertal", "Aeug\x1btertal"),
               ", Zeile 3: Feld 1 enthält ein Steuerzeichen");
    abgewiesen("Ort ausserhalb Latin-1", mit(5, ortschaft("Łódź", "9000")),
               ", Zeile 6: Feld 1 \"Łódź\" enthält Zeichen, die nicht gespeichert werden können: Łź");
    // Without a byte order mark the file is read as 8-bit text; â is the single byte 0xE2, and it
    // is swapped for 0x83.
    abgewiesen("8 Bit aus einer DOS-Codepage", windows1252(gut).replace("Neuch\xE2tel", "Neuch\x83tel"),
               ", Zeile 5: Feld 1 enthält das Byte 0x83, das in ISO 8859-1 kein Zeichen ist");
    abgewiesen("Ort leer", mit(4, ortschaft("", "3600")), ", Zeile 5: Feld 1 ist leer");
    // Forty-one characters is one over the 40-character limit.
    abgewiesen("Ort mit 41 Zeichen", mit(1, ortschaft(QString(41, 'x'), "3600")), ", Zeile 2: Feld 1 länger als 40 Zeichen");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // Little-endian with a byte order mark; the refusal names no line, so the message continues
    // directly after the file name.
    abgewiesen("UTF-16", utf16(gut.join("\r\n") + "\r\n"), " ist in UTF-16 geschrieben");
    abgewiesen("keine PLZ-Spalte", utf8MitBom({"Ortschaftsname;Zusatzziffer", "Bern;00"}),
               ", Zeile 1: die Kopfzeile hat keine Spalte PLZ oder POSTLEITZAHL");
    abgewiesen("keine Ort-Spalte", utf8MitBom({"PLZ;Gemeindename", "3000;Bern"}),
               ", Zeile 1: die Kopfzeile hat keine Spalte Ortschaftsname oder ORTBEZ27 oder ORTBEZ18 oder Ort");
    // An empty file is refused with the same message as one holding only the header.
    abgewiesen("nur die Kopfzeile", utf8MitBom({ortschaftenKopf}), ": keine Datensätze nach der Kopfzeile");
    abgewiesen("leer", QByteArray(), ": keine Datensätze nach der Kopfzeile");
}

void TstPostleitzahlen::beschaedigteDatei()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QFETCH(QStringList, erwartet);
    ladeUeberHub(inhalt);
    // An empty message marks a row that must load, the rest must be refused.
    if (meldung.isEmpty()) {
        QCOMPARE(m_dialoge->fehlerTexte, QStringList());
        QCOMPARE(m_dialoge->informationsTexte,
                 QStringList{QStringLiteral("%1 Postleitzahlen geladen").arg(erwartet.size())});
    } else {
        QCOMPARE(m_dialoge->informationsTexte, QStringList());
        QCOMPARE(m_dialoge->fehlerTexte.size(), 1);
        const QString text = m_dialoge->fehlerTexte.first();
        // The start is matched because the text continues after the expected part.
        QVERIFY2(text.startsWith(meldung), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\nDie Postleitzahlen bleiben, wie sie waren.")), qPrintable(text));
    }
    QCOMPARE(tabelle(), erwartet);
}

// A row the database refuses, after others were written, undoes them all.
void TstPostleitzahlen::abgewieseneZeileLaesstTabelle()
{
    // Called directly, without the file reader, so the duplicate pair reaches the database; the
    // second insert throws, and the table still equals vorher, so earlier inserts are undone too.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Postleitzahlen::ersetze(m_db->db(), {{"3600", "Thun"}, {"3600", "Thun"}}));
    QCOMPARE(tabelle(), vorher);
}

void TstPostleitzahlen::abbrechenLaesstTabelle()
{
    // An empty path answers the file request as if it were cancelled; neither an error nor an
    // information message follows, and the table is unchanged.
    m_dialoge->dateien.enqueue(QString());
    klicke(m_hub.get(), "ButtonPLZLaden");
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(m_dialoge->informationsTexte, QStringList());
    QCOMPARE(tabelle(), vorher);
}

void TstPostleitzahlen::ortImAnmeldefenster()
{
    ladeUeberHub(utf8MitBom({ortschaftenKopf, ortschaft("Aeugst am Albis", "8914"), ortschaft("Aeugstertal", "8914"),
                             ortschaft("Zürich", "8001")}));
    // Three entries from three lines, two of them for 8914.
    QCOMPARE(m_dialoge->informationsTexte, QStringList{"3 Postleitzahlen geladen"});
    // A club row so that the window's club list offers "Bern Feldschützen", town and name joined
    // by a space.
    m_db->db().execute(QStringLiteral("INSERT INTO SFVereine (VereinOrt, VereinName) VALUES (?, ?)"),
                       {QStringLiteral("Bern"), QStringLiteral("Feldschützen")});

    auto fenster = starteVovazidurarad(m_db->ordner());
    QVERIFY(fenster);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    // The window must be active for the key clicks and focus changes below to reach its fields.
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    auto* verein = control<QComboBox>(fenster.get(), "SchuetzeVerein");
    const int index = verein->findText(QStringLiteral("Bern Feldschützen"));
    QVERIFY(index >= 0);
    verein->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is emitted here as a user's choice would.
    emit verein->activated(index);
    control<QLineEdit>(fenster.get(), "SchuetzeName")->setText(QStringLiteral("Muster"));
    control<QLineEdit>(fenster.get(), "SchuetzeVorname")->setText(QStringLiteral("Anna"));
    control<QLineEdit>(fenster.get(), "SchuetzeJahrgang")->setText(QStringLiteral("1980"));

    auto* plz = control<QLineEdit>(fenster.get(), "SchuetzePLZ");
    plz->setFocus();
    QTest::keyClicks(plz, QStringLiteral("8914"));
    // Leaving the code field fills the town; for 8914 the expected town is Aeugst am Albis, which
    // sorts before Aeugstertal.
    control<QLineEdit>(fenster.get(), "SchuetzeStrasse")->setFocus();
    QCOMPARE(control<QLineEdit>(fenster.get(), "SchuetzeOrt")->text(), QStringLiteral("Aeugst am Albis"));

    // F5 in the name field saves; the stored row must carry both the code and the town that was
    // filled in.
    QTest::keyClick(control<QLineEdit>(fenster.get(), "SchuetzeName"), Qt::Key_F5);
    QCOMPARE(m_dialoge->fehlerTexte, QStringList());
    QCOMPARE(m_db->wert(QStringLiteral("SELECT PLZ || '|' || Ort FROM SFSchuetzen WHERE Name = 'Muster'")).toString(),
             QStringLiteral("8914|Aeugst am Albis"));
}

QTEST_MAIN(TstPostleitzahlen)
#include "tst_postleitzahlen.moc"
