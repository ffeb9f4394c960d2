// The field-shooting demo: one club's mandatory programme and field shooting
// in the mode made for them, created once in an empty folder by the
// program's own rules (cards, the field shooting's wreath with its figure
// hits, the club championship as a total), each rule checked on a row
// worked out by hand, the club's import file for the federation, and every
// delivered list and print format drawn on it.
#include "AlleNeuVergleich.h"
#include "DemoFestHilfen.h"

#include "registrierung/TSFSchuetzen.h"
#include "start/VovaziduraradStart.h"
#include "vereine/TSFVereine.h"

#include <QLineEdit>

class TstDemoFestFeldschiessen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void einmalErstellt();
    void regel_data();
    void regel() { m_demo.pruefeFall(); }
    void opFsExport();
    void liste_data() { m_demo.formatZeilen(false); }
    void liste() { m_demo.listeGezeichnet(); }
    void druck_data() { m_demo.formatZeilen(true); }
    void druck() { m_demo.druckGezeichnet(); }
    void alleNeuWieEinzeln() { DemoFestTest::alleNeuWieEinzeln(m_demo); }
    void alleNeuOhneAenderungOhneSchreiben() { DemoFestTest::alleNeuOhneAenderungOhneSchreiben(m_demo); }

private:
    DemoFestTest::Demo m_demo{DemoFest::Art::Feldschiessen};
};

void TstDemoFestFeldschiessen::initTestCase()
{
    const qint64 dauer = m_demo.erstelle();
    QVERIFY2(m_demo.dialoge().fehlerTexte.isEmpty(), qPrintable(m_demo.dialoge().fehlerTexte.join('\n')));
    QVERIFY(dauer >= 0);
    QVERIFY2(dauer < 60000, qPrintable(QStringLiteral("%1 ms").arg(dauer)));
}

void TstDemoFestFeldschiessen::einmalErstellt()
{
    QCOMPARE(m_demo.wert("SELECT ParBox2 FROM AllgEinstellungen WHERE ParParameter = 'Stichoptionen ISSF'").toInt(), 1);
    QCOMPARE(m_demo.wert("SELECT COUNT(*) FROM SFSchuetzen").toInt(), 60);
    m_demo.zweiterLaufAendertNichts();
}

// Shooters 1 to 5 are the worked examples of the demo's generator.
void TstDemoFestFeldschiessen::regel_data()
{
    using DemoFestTest::Fall;
    const char* feld = "SELECT AuszeichnungArt || '|' || AK || '|' || FS18FigTreffer FROM Resultate WHERE "
                       "StichName = 'Feldschiessen' AND SchuetzeNr = ";
    auto fs = [feld](const char* nr) { return QString::fromUtf8(feld) + sqlText(QString::fromUtf8(nr)); };
    DemoFestTest::fallZeilen({
        // Field shooting, Stgw-90 (wreath 57, card 53): 55 is stage 2, the
        // card; with all 18 hits in the figure and 55 >= 54 the wreath too.
        Fall{"Feldschiessen: Figurentreffer Stufe 2", fs("1"), "KA|1|1"},
        Fall{"Feldschiessen: Stufe 2 ohne Figurentreffer", fs("2"), "|1|0"},
        // A sport rifle (61/57): 56 reaches no stage, but with the figure
        // hits and 56 >= 54 wreath and card.
        Fall{"Feldschiessen: Figurentreffer ohne Stufe", fs("3"), "KA|1|1"},
        // A carbine (55/51): 68 is stage 1: wreath and card, the figure box cleared.
        Fall{"Feldschiessen: Stufe 1", fs("5"), "KA|1|0"},
        // Mandatory programme: the recognition card at 85 (Stgw-90) and 90
        // (sport rifle); 79 and 40 stay without.
        Fall{"Obligatorisch: Anerkennungskarte", "SELECT LIST(SchuetzeNr || '=' || AK, ' ') FROM (SELECT SchuetzeNr, "
                                                 "AK FROM Resultate WHERE StichName = 'Obligatorisch' AND SchuetzeNr "
                                                 "IN ('1', '2', '3', '4') ORDER BY SchuetzeNr)",
             "1=1 2=0 3=1 4=0"},
        // Zeros and repetitions as typed.
        Fall{"Obligatorisch: Nuller und Wiederholungen", "SELECT Nuller || ' ' || Wiederholungen FROM Resultate "
                                                         "WHERE StichName = 'Obligatorisch' AND SchuetzeNr = '4'",
             "3 1"},
        // Case b: the club championship is the running total of the two
        // programmes: 88 + 55 = 143; 79 + 55 = 134; 68 alone.
        Fall{"Fall b: Vereinsmeisterschaft", "SELECT LIST(Resultat, ' ') FROM (SELECT Resultat FROM Resultate WHERE "
                                             "StichName = 'Vereinsmeisterschaft' AND SchuetzeNr IN ('1', '2', '5') "
                                             "ORDER BY SchuetzeNr)",
             "143.0 134.0 68.0"},
        // Its own result adds nothing to the shooter's total.
        Fall{"Gesamtresultat", "SELECT GesamtResultat FROM SFSchuetzen WHERE Nr = '1'", 143.0},
    });
}

void TstDemoFestFeldschiessen::opFsExport()
{
    // The club's import file for the federation, from the clubs window.
    const std::unique_ptr<TSFSchuetzen> fenster = starteVovazidurarad(m_demo.ordner());
    QVERIFY(fenster);
    auto* vereine = fenster->findChild<TSFVereine*>();
    vereine->findChild<QLineEdit*>(QStringLiteral("VereinName"))->setText(QStringLiteral("Feldschützen"));
    vereine->findChild<QLineEdit*>(QStringLiteral("VereinOrt"))->setText(QStringLiteral("Musterdorf"));
    m_demo.dialoge().leeren();
    vereine->ButtonOPCSVClick();
    QVERIFY2(m_demo.dialoge().fehlerTexte.isEmpty(), qPrintable(m_demo.dialoge().fehlerTexte.join('\n')));
    fenster->close();
    QFile datei(QDir(m_demo.ordner()).filePath(QStringLiteral("VVA_OP_FS.CSV")));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLatin1(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 1 + m_demo.wert("SELECT COUNT(*) FROM Standblatt WHERE Resultat1 > 0 OR Resultat2 > 0")
                                    .toInt());
    // 40 points after one repetition, with an assignment: remained. Only
    // the field shooting with a carbine: its result and the carbine column.
    QVERIFY(zeilen.filter(QStringLiteral(";Oppliger;Lukas;Musterdorf;2001;40;1;;1;;1;")).size() == 1);
    QVERIFY(zeilen.filter(QStringLiteral(";Santschi;Hans;Musterdorf;1950;;;;;68;;1")).size() == 1);
    QVERIFY(zeilen.filter(QStringLiteral("M-7321;Zbinden;Ueli;Musterdorf;1985;88;;;;55;1;")).size() == 1);
}

QTEST_MAIN(TstDemoFestFeldschiessen)
#include "tst_demofest_feldschiessen.moc"
