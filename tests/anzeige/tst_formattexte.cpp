// The delivered ranking formats' fixed texts on the spectator pages in the
// festival's language: column heads and footer texts whole, ranking titles
// by their first word before the competition's name; other texts, and every
// text of a German festival, as the format has them.
#include "TestDatenbank.h"

#include "Festival.h"
#include "FormatTexte.h"

#include "settings/FConfig.h"

#include <QtTest>

// Data-driven check of FormatTexte: each row sets the festival's language code, then asks for one
// printed text and compares the result with the expected text.
class TstFormatTexte : public QObject
{
    Q_OBJECT

private slots:
    void texte_data();
    void texte();

private:
    // One test database shared by all rows, so each row overwrites the folder's configuration and
    // language tables before it builds its own festival.
    TestDatenbank m_testDb;
};

void TstFormatTexte::texte_data()
{
    // Language code written into the configuration; the row names pair 1 with de, 2 with fr and 3
    // with it.
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("gedruckt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("fr Spalte") << 2 << "Name Vorname" << "Nom Prénom";
    QTest::newRow("fr Jahrgang") << 2 << "Jg." << "Année";
    QTest::newRow("fr Fuss") << 2 << "Gedruckt am" << "Imprimé le";
    QTest::newRow("fr Titel") << 2 << "Rangliste Stich 1" << "Classement Stich 1";
    // Title rows translate only the leading word: "Gruppenrangliste Gruppenstich" becomes
    // "Classement des groupes Gruppenstich", and the competition name stays as printed.
    QTest::newRow("fr Gruppentitel") << 2 << "Gruppenrangliste Gruppenstich" << "Classement des groupes Gruppenstich";
    // "Ranglistenschiessen" starts with "Rangliste" but is not that word followed by a blank, so
    // it must come back unchanged.
    QTest::newRow("fr Wort im Namen bleibt") << 2 << "Ranglistenschiessen" << "Ranglistenschiessen";
    QTest::newRow("fr Wert bleibt") << 2 << "Stgw-90" << "Stgw-90";
    QTest::newRow("it Spalte") << 3 << "Rang" << "Rango";
    QTest::newRow("it Fuss") << 3 << "Total Auszahlungen" << "Totale ripartizioni";
    QTest::newRow("it Vereinstitel") << 3 << "Vereinsrangliste 300m" << "Classifica delle società 300m";
    // With code 1 every text comes back as the format prints it, titles included.
    QTest::newRow("de wie geschrieben") << 1 << "Tief" << "Tief";
    QTest::newRow("de Titel") << 1 << "Rangliste Stich 1" << "Rangliste Stich 1";
}

void TstFormatTexte::texte()
{
    QFETCH(int, sprache);
    QFETCH(QString, gedruckt);
    QFETCH(QString, erwartet);
    const QDir ordner(m_testDb.ordner());
    // The changed language code is written back before the Festival below is built from the same
    // folder, so that it opens with this code.
    FConfig konfiguration = FConfig::lese(ordner.filePath(QStringLiteral("FCONFIG.DAT")));
    konfiguration.sprachCode = sprache;
    QVERIFY(konfiguration.schreibe(ordner.filePath(QStringLiteral("FCONFIG.DAT"))));
    // QFile::copy does not overwrite an existing file, so each table is removed first and then
    // copied fresh from DATEN_ORDNER.
    for (const char* endung : {"DEU", "FRA", "ITA"}) {
        const QString name = QStringLiteral("SPRACH_TABELLE.") + QLatin1String(endung);
        QFile::remove(ordner.filePath(name));
        QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/") + name, ordner.filePath(name)));
    }
    const Festival festival(m_testDb.ordner());
    QCOMPARE(FormatTexte(festival).text(gedruckt), erwartet);
}

QTEST_GUILESS_MAIN(TstFormatTexte)
#include "tst_formattexte.moc"
