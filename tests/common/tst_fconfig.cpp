/*
 * These tests check how FConfig reads and writes its settings file: one value per line, in a fixed
 * order (language code, backup folder, database folder, two Y/N switches, a backup number, the
 * current competition, one more Y/N switch). Each test writes raw bytes into a temporary folder,
 * reads them back with FConfig::lese and checks the fields. A file that is missing, empty or short
 * falls back to defaults, while lines that are present but empty give empty text. schreibe must
 * replace the whole file with CRLF lines, and pruefe must return no findings for the files the
 * program itself accepts.
 */
#include "settings/FConfig.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes the bytes exactly as given, so line endings and encoding stay under the test's control;
// if the file cannot be written, the whole run stops rather than testing a missing file.
QString schreibeDatei(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(QStringLiteral("FCONFIG.DAT"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        qFatal("FCONFIG.DAT not writable");
    datei.write(inhalt);
    return pfad;
}

// Returns an empty array when the file cannot be opened, so the comparison that follows fails
// instead of the test stopping.
QByteArray leseDatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

// The defaults lese gives when values are missing: language 0, backup folder "i:\", all switches
// off, number 0, empty texts.
void vergleicheVorgaben(const FConfig& config)
{
    QCOMPARE(config.sprachCode, 0);
    QCOMPARE(config.sicherungsOrdner, QStringLiteral("i:\\"));
    QCOMPARE(config.datenbankOrdner, QString());
    QCOMPARE(config.leerenNachSpeichern, false);
    QCOMPARE(config.rollbalken, false);
    QCOMPARE(config.sicherungsNr, 0);
    QCOMPARE(config.aktuellerWettkampf, QString());
    QCOMPARE(config.obligatorischDrucken, false);
}

} // namespace

class TstFConfig : public QObject
{
    Q_OBJECT

private slots:
    void fehlendeDateiGibtVorgaben();
    void leereDateiGibtVorgaben();
    void vollstaendigeDatei();
    void kurzeDatei_data();
    void kurzeDatei();
    void sprachCode_data();
    void sprachCode();
    void jaNurBeiY_data();
    void jaNurBeiY();
    void sicherungsNr_data();
    void sicherungsNr();
    void leereZeileIstLeererText();
    void schreibeFormat();
    void rundlauf_data();
    void rundlauf();
    void schreibFehler();
    void passendeDateienOhneBefund_data();
    void passendeDateienOhneBefund();
};

void TstFConfig::fehlendeDateiGibtVorgaben()
{
    QTemporaryDir ordner;
    // The path is never created, so lese has to work without a file.
    vergleicheVorgaben(FConfig::lese(ordner.filePath(QStringLiteral("FCONFIG.DAT"))));
}

void TstFConfig::leereDateiGibtVorgaben()
{
    QTemporaryDir ordner;
    vergleicheVorgaben(FConfig::lese(schreibeDatei(ordner, "")));
}

void TstFConfig::vollstaendigeDatei()
{
    QTemporaryDir ordner;
    // The eight lines in their order: language, backup folder, database folder, clear after
    // saving, scroll bar, backup number, competition, mandatory printing.
    const FConfig config = FConfig::lese(schreibeDatei(
        ordner, "2\r\nD:\\Sicherung\r\nserver:/daten/fest\r\nY\r\nY\r\n17\r\nEinzelwettkampf 40 Schuss\r\nY\r\n"));
    QCOMPARE(config.sprachCode, 2);
    QCOMPARE(config.sicherungsOrdner, QStringLiteral("D:\\Sicherung"));
    QCOMPARE(config.datenbankOrdner, QStringLiteral("server:/daten/fest"));
    QCOMPARE(config.leerenNachSpeichern, true);
    QCOMPARE(config.rollbalken, true);
    QCOMPARE(config.sicherungsNr, 17);
    QCOMPARE(config.aktuellerWettkampf, QStringLiteral("Einzelwettkampf 40 Schuss"));
    QCOMPARE(config.obligatorischDrucken, true);
}

// Lines missing at the end take their defaults; the present ones are read.
void TstFConfig::kurzeDatei_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("sicherungsOrdner");
    QTest::addColumn<bool>("leeren");
    QTest::addColumn<int>("sicherungsNr");
    // Even one line sets the language and leaves all later fields at their defaults.
    QTest::newRow("eine Zeile") << QByteArray("3\r\n") << "i:\\" << false << 0;
    // The last line is read even without a line ending.
    QTest::newRow("ohne Zeilenende") << QByteArray("3\r\nC:\\B") << "C:\\B" << false << 0;
    QTest::newRow("vier Zeilen") << QByteArray("3\r\nC:\\B\r\n\r\nY\r\n") << "C:\\B" << true << 0;
    QTest::newRow("sechs Zeilen, nur LF") << QByteArray("3\nC:\\B\n\nY\nN\n5\n") << "C:\\B" << true << 5;
}

void TstFConfig::kurzeDatei()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, sicherungsOrdner);
    QFETCH(bool, leeren);
    QFETCH(int, sicherungsNr);
    QTemporaryDir ordner;
    const FConfig config = FConfig::lese(schreibeDatei(ordner, inhalt));
    QCOMPARE(config.sprachCode, 3);
    QCOMPARE(config.sicherungsOrdner, sicherungsOrdner);
    QCOMPARE(config.leerenNachSpeichern, leeren);
    QCOMPARE(config.sicherungsNr, sicherungsNr);
    QCOMPARE(config.aktuellerWettkampf, QString());
    QCOMPARE(config.obligatorischDrucken, false);
}

void TstFConfig::sprachCode_data()
{
    QTest::addColumn<QByteArray>("zeile1");
    QTest::addColumn<int>("code");
    // A number at the start is taken even when a word follows, and a leading blank is allowed;
    // text without a leading number gives 0.
    QTest::newRow("Zahl und Wort") << QByteArray("2 Französisch") << 2;
    QTest::newRow("Zahl") << QByteArray("3") << 3;
    QTest::newRow("Blank davor") << QByteArray(" 1") << 1;
    QTest::newRow("Wort") << QByteArray("Deutsch") << 0;
    QTest::newRow("leer") << QByteArray("") << 0;
    QTest::newRow("Muell") << QByteArray("\x01\xff#") << 0;
    // The code is not checked against the known languages: 7 is kept as it is.
    QTest::newRow("unbekannter Code") << QByteArray("7") << 7;
}

void TstFConfig::sprachCode()
{
    QFETCH(QByteArray, zeile1);
    QFETCH(int, code);
    QTemporaryDir ordner;
    const FConfig config = FConfig::lese(schreibeDatei(ordner, zeile1 + "\r\nX:\\\r\n"));
    QCOMPARE(config.sprachCode, code);
    QCOMPARE(config.sicherungsOrdner, QStringLiteral("X:\\"));
}

void TstFConfig::jaNurBeiY_data()
{
    QTest::addColumn<QByteArray>("wert");
    QTest::addColumn<bool>("ja");
    // Only an exact capital "Y" means yes: no trimming and no case folding, so "Y " and "y" both
    // read as no.
    QTest::newRow("Y") << QByteArray("Y") << true;
    QTest::newRow("y") << QByteArray("y") << false;
    QTest::newRow("Yes") << QByteArray("Yes") << false;
    QTest::newRow("Y mit Blank") << QByteArray("Y ") << false;
    QTest::newRow("N") << QByteArray("N") << false;
    QTest::newRow("leer") << QByteArray("") << false;
}

void TstFConfig::jaNurBeiY()
{
    QFETCH(QByteArray, wert);
    QFETCH(bool, ja);
    QTemporaryDir ordner;
    const FConfig config = FConfig::lese(
        schreibeDatei(ordner, "1\r\ni:\\\r\n\r\n" + wert + "\r\n" + wert + "\r\n0\r\n\r\n" + wert + "\r\n"));
    QCOMPARE(config.leerenNachSpeichern, ja);
    QCOMPARE(config.rollbalken, ja);
    QCOMPARE(config.obligatorischDrucken, ja);
}

void TstFConfig::sicherungsNr_data()
{
    QTest::addColumn<QByteArray>("zeile6");
    QTest::addColumn<int>("nr");
    // Unlike the language line, the whole line must be a number: "4x" gives 0, not 4.
    QTest::newRow("Zahl") << QByteArray("42") << 42;
    QTest::newRow("leer") << QByteArray("") << 0;
    QTest::newRow("Text") << QByteArray("zwei") << 0;
    QTest::newRow("Zahl und Text") << QByteArray("4x") << 0;
}

void TstFConfig::sicherungsNr()
{
    QFETCH(QByteArray, zeile6);
    QFETCH(int, nr);
    QTemporaryDir ordner;
    const FConfig config = FConfig::lese(schreibeDatei(ordner, "1\r\n\r\n\r\nN\r\nN\r\n" + zeile6 + "\r\n"));
    QCOMPARE(config.sicherungsNr, nr);
}

void TstFConfig::leereZeileIstLeererText()
{
    QTemporaryDir ordner;
    // Lines that are present but empty give empty text, not the "i:\" default that a missing line
    // would give.
    const FConfig config = FConfig::lese(schreibeDatei(ordner, "1\r\n\r\n\r\n"));
    QCOMPARE(config.sicherungsOrdner, QString());
    QCOMPARE(config.datenbankOrdner, QString());
}

void TstFConfig::schreibeFormat()
{
    QTemporaryDir ordner;
    // The old content is longer than the new one, so the exact byte comparison also proves that
    // schreibe cuts the file to the new length.
    const QString pfad = schreibeDatei(ordner, "alter Inhalt, der länger ist als der neue\r\n");
    FConfig config;
    config.sprachCode = 2;
    config.datenbankOrdner = QStringLiteral("D:\\Fest\\");
    config.rollbalken = true;
    config.sicherungsNr = 7;
    config.aktuellerWettkampf = QStringLiteral("Schüler");
    QVERIFY(config.schreibe(pfad));
    // Fields left unset are written with their defaults ("i:\", N); the ü ends up as the single
    // byte 0xFC.
    QCOMPARE(leseDatei(pfad), QByteArray("2\r\ni:\\\r\nD:\\Fest\\\r\nN\r\nY\r\n7\r\nSch\xfcler\r\nN\r\n"));
}

void TstFConfig::rundlauf_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Umlaute") << QStringLiteral("Zürich Ämter ößÉ €");
    // Text outside Windows-1252 has to survive writing and reading unchanged, and so do leading
    // and trailing blanks.
    QTest::newRow("ausserhalb Windows-1252") << QStringLiteral("Łódź Ćwiczenia");
    QTest::newRow("Blanks") << QStringLiteral("  vorne und hinten  ");
}

void TstFConfig::rundlauf()
{
    QFETCH(QString, text);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("FCONFIG.DAT"));
    FConfig config;
    config.sprachCode = 3;
    config.sicherungsOrdner = text;
    config.datenbankOrdner = QStringLiteral("host:/fest");
    config.leerenNachSpeichern = true;
    config.sicherungsNr = 1234;
    config.aktuellerWettkampf = text;
    config.obligatorischDrucken = true;
    QVERIFY(config.schreibe(pfad));
    const FConfig gelesen = FConfig::lese(pfad);
    QCOMPARE(gelesen.sprachCode, config.sprachCode);
    QCOMPARE(gelesen.sicherungsOrdner, config.sicherungsOrdner);
    QCOMPARE(gelesen.datenbankOrdner, config.datenbankOrdner);
    QCOMPARE(gelesen.leerenNachSpeichern, config.leerenNachSpeichern);
    QCOMPARE(gelesen.rollbalken, config.rollbalken);
    QCOMPARE(gelesen.sicherungsNr, config.sicherungsNr);
    QCOMPARE(gelesen.aktuellerWettkampf, config.aktuellerWettkampf);
    QCOMPARE(gelesen.obligatorischDrucken, config.obligatorischDrucken);
}

void TstFConfig::schreibFehler()
{
    QTemporaryDir ordner;
    // The subfolder does not exist, so the file cannot be created and schreibe must report false.
    QVERIFY(!FConfig().schreibe(ordner.filePath(QStringLiteral("fehlt/FCONFIG.DAT"))));
}

void TstFConfig::passendeDateienOhneBefund_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("wie geschrieben") << QByteArray("2\r\nk:\\s\r\n\r\nY\r\nN\r\n7\r\nFinal\r\nY\r\n");
    QTest::newRow("Sprache mit Namen") << QByteArray("2 Französisch\r\n");
    QTest::newRow("kürzer, nur LF") << QByteArray("3\nC:\\B\n\nY\n");
    // Even when all switch lines and text lines are empty, the file has to pass.
    QTest::newRow("leere Schalter") << QByteArray("1\r\ni:\\\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    QTest::newRow("Windows-1252") << QByteArray("1\r\nD:\\Sicherung F\xeate\r\n");
}

// What the program writes, and shorter files of earlier versions, pass the
// check that refuses damaged ones (the desk's start test drills those).
void TstFConfig::passendeDateienOhneBefund()
{
    QFETCH(QByteArray, inhalt);
    QTemporaryDir ordner;
    QCOMPARE(FConfig::pruefe(schreibeDatei(ordner, inhalt)), QStringList());
    // A missing file gives no findings either.
    QCOMPARE(FConfig::pruefe(ordner.filePath(QStringLiteral("fehlt.DAT"))), QStringList());
}

QTEST_APPLESS_MAIN(TstFConfig)
#include "tst_fconfig.moc"
