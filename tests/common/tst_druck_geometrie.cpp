// The geometry of printed labels and shot pictures, without drawing: label
// grid positions, clock positions, target rings, hits and shot tables.
#include "druck/EtikettenRaster.h"
#include "druck/Schussbild.h"

#include <QtTest>

using namespace Schussbild;

namespace {

// Expected places by label index from 0.
using Plaetze = QMap<int, QString>;

// Record, sheet, column and row of one label, as "r1 s1 k2 l2".
QString platzText(const EtikettenPlatz& p)
{
    // Only the record is shifted to count from 1; sheet, column and row are printed as stored, so
    // the expectations show that etikettenPlaetze already counts those three from 1.
    return QStringLiteral("r%1 s%2 k%3 l%4").arg(p.satz + 1).arg(p.bogen).arg(p.kolonne).arg(p.zeile);
}

// Fixes the pitch at 700 by 360 and the margins at 50 left and 100 top, so that etikettenEcken can
// work out each corner by hand; only columns, rows, start label and copies change from row to row.
EtikettenRaster raster(int kolonnen, int zeilen, int start, int kopien)
{
    EtikettenRaster r;
    r.kolonnen = kolonnen;
    r.zeilen = zeilen;
    r.laenge = 700;
    r.hoehe = 360;
    r.abEtiketteNr = start;
    r.druckAnzahl = kopien;
    r.linkerRand = 50;
    r.obererRand = 100;
    return r;
}

// Keeps the order in which ringe returned the circles, so comparing against a list also checks
// that the rings come from the outside in.
QList<int> radien(const QVector<Kreis>& kreise, bool gestrichelt)
{
    QList<int> liste;
    for (const Kreis& k : kreise)
        if (k.gestrichelt == gestrichelt)
            liste.append(k.radius);
    return liste;
}

} // namespace

class TstDruckGeometrie : public QObject
{
    Q_OBJECT

private slots:
    void etikettenPlaetze_data();
    void etikettenPlaetze();
    void etikettenEcken();
    void uhrzeit_data();
    void uhrzeit();
    void scheibe_data();
    void scheibe();
    void ringe_data();
    void ringe();
    void treffer10m_data();
    void treffer10m();
    void treffer300m_data();
    void treffer300m();
    void tabelle10mNebenDemBild();
    void tabelle300mInKolonnenZuZwanzig();
};

void TstDruckGeometrie::etikettenPlaetze_data()
{
    QTest::addColumn<EtikettenRaster>("raster");
    QTest::addColumn<int>("saetze");
    QTest::addColumn<Plaetze>("erwartet");
    QTest::addColumn<int>("anzahl");

    // Start label 5 in 3 columns: (5 - 1) / 3 = 1 full row is skipped and (5 - 1) % 3 = 1 column,
    // giving column 2 of row 2. Records 1 to 20 then fill places 5 to 24, and 24 = 3 * 8 is the
    // sheet's last place, so record 21 opens sheet 2 at column 1, row 1.
    QTest::newRow("3x8 ab 5: erste Zeile 2 Kolonne 2, 20. zuletzt auf Bogen 1, 21. oben links auf Bogen 2")
        << raster(3, 8, 5, 1) << 21
        << Plaetze{{0, "r1 s1 k2 l2"}, {1, "r2 s1 k3 l2"}, {2, "r3 s1 k1 l3"}, {19, "r20 s1 k3 l8"},
                              {20, "r21 s2 k1 l1"}}
        << 21;
    // Each copy takes its own place, so 2 records times 2 copies give 4 entries, and the record
    // number repeats across neighbouring places.
    QTest::newRow("zwei Sätze mit je 2 Kopien füllen die Plätze 1 bis 4")
        << raster(3, 8, 1, 2) << 2
        << Plaetze{{0, "r1 s1 k1 l1"}, {1, "r1 s1 k2 l1"}, {2, "r2 s1 k3 l1"}, {3, "r2 s1 k1 l2"}} << 4;
    // A start past the 3 * 8 = 24 places puts the first label on the last place, column 3 of row
    // 8; the next one already needs sheet 2.
    QTest::newRow("ab 30 heisst ab dem letzten Platz 24")
        << raster(3, 8, 30, 1) << 2 << Plaetze{{0, "r1 s1 k3 l8"}, {1, "r2 s2 k1 l1"}} << 2;
    // Copies 0 still yield one label per record, and start 0 begins at the first place.
    QTest::newRow("weniger als eine Kopie zählt als eine, Start 0 als 1")
        << raster(3, 8, 0, 0) << 2 << Plaetze{{0, "r1 s1 k1 l1"}, {1, "r2 s1 k2 l1"}} << 2;
    // With 0 columns each label takes a row of its own; 3 rows hold three labels, so the fourth
    // goes to sheet 2. Start 5 does not move the first label here.
    QTest::newRow("ohne Kolonnen jede Etikette auf die nächste Zeile")
        << raster(0, 3, 5, 1) << 4
        << Plaetze{{0, "r1 s1 k1 l1"}, {1, "r2 s1 k1 l2"}, {2, "r3 s1 k1 l3"}, {3, "r4 s2 k1 l1"}} << 4;
    // With 0 rows a single row of 2 columns forms a sheet, so the third label begins sheet 2;
    // start 2 does not move the first label here.
    QTest::newRow("ohne Zeilen beginnt mit jeder Zeile ein Bogen")
        << raster(2, 0, 2, 1) << 3 << Plaetze{{0, "r1 s1 k1 l1"}, {1, "r2 s1 k2 l1"}, {2, "r3 s2 k1 l1"}}
        << 3;
    QTest::newRow("ohne Raster eine Etikette pro Bogen")
        << raster(0, 0, 1, 1) << 2 << Plaetze{{0, "r1 s1 k1 l1"}, {1, "r2 s2 k1 l1"}} << 2;
    // Zero records give an empty list, whatever the grid and the copies.
    QTest::newRow("keine Sätze, keine Etiketten") << raster(3, 8, 5, 2) << 0 << Plaetze{} << 0;
}

void TstDruckGeometrie::etikettenPlaetze()
{
    QFETCH(EtikettenRaster, raster);
    QFETCH(int, saetze);
    QFETCH(Plaetze, erwartet);
    QFETCH(int, anzahl);
    // Qualified with :: because the slot of the same name hides the free function inside the
    // class.
    const QVector<EtikettenPlatz> plaetze = ::etikettenPlaetze(raster, saetze);
    QCOMPARE(plaetze.size(), anzahl);
    // Only the listed indices are compared; the size check above covers the count of all others.
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        QCOMPARE(platzText(plaetze.at(it.key())), it.value());
}

void TstDruckGeometrie::etikettenEcken()
{
    // Each label is drawn from its own corner: margins plus the pitch per column and row.
    const QVector<EtikettenPlatz> plaetze = ::etikettenPlaetze(raster(3, 8, 5, 1), 3);
    // Label 5 sits in column 2, row 2: x = 50 + (2 - 1) * 700 = 750, y = 100 + (2 - 1) * 360 =
    // 460.
    QCOMPARE(plaetze.at(0).ecke, QPoint(50 + 700, 100 + 360));
    QCOMPARE(plaetze.at(1).ecke, QPoint(50 + 1400, 100 + 360));
    // The third label wraps to column 1 of row 3, so x is the bare margin and y = 100 + 2 * 360 =
    // 820.
    QCOMPARE(plaetze.at(2).ecke, QPoint(50, 100 + 720));
}

// y points up, so (0, 5) is 12 o'clock; single-digit hours come with two leading blanks ("  3"),
// while 10, 11 and 12 have none, and only the length of the vector is irrelevant.
void TstDruckGeometrie::uhrzeit_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("dreihundert");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("oben ist 12") << 0.0 << 5.0 << false << "12";
    QTest::newRow("rechts ist 3") << 5.0 << 0.0 << false << "  3";
    QTest::newRow("links ist 9") << -5.0 << 0.0 << true << "  9";
    QTest::newRow("unten ist 6") << 0.0 << -2.5 << false << "  6";
    // (1, 1) lies 45 degrees from the top, that is 1.5 hours, and gives 1; (-1, 1) gives 11 and
    // (-0.866, 0.5), at 300 degrees, gives 10.
    QTest::newRow("halb zwischen 1 und 2 zur geraden Stunde") << 1.0 << 1.0 << false << "  1";
    QTest::newRow("oben links") << -1.0 << 1.0 << false << "11";
    QTest::newRow("zehn Uhr ohne Blanks") << -0.866 << 0.5 << false << "10";
    QTest::newRow("knapp unter rechts") << 1.0 << -0.1 << false << "  3";
    // The exact centre has no direction and yields a word for 300 m and "  +" for the 10 m
    // targets.
    QTest::newRow("Zentrum 300 m") << 0.0 << 0.0 << true << "Zentrum";
    QTest::newRow("Zentrum 10 m") << 0.0 << 0.0 << false << "  +";
}

void TstDruckGeometrie::uhrzeit()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, dreihundert);
    QFETCH(QString, erwartet);
    QCOMPARE(Schussbild::uhrzeit(x, y, dreihundert), erwartet);
}

void TstDruckGeometrie::scheibe_data()
{
    QTest::addColumn<QString>("distanz");
    QTest::addColumn<int>("typ");
    // Maps the distance text to the target type used by ringe and the hit functions; text that
    // matches no known distance, such as plain "10 m", gets type 1.
    QTest::newRow("Luftgewehr") << "10 m G" << 0;
    QTest::newRow("Luftpistole") << "10 m P" << 1;
    QTest::newRow("25 m") << "25 m" << 3;
    QTest::newRow("50 m") << "50 m" << 4;
    QTest::newRow("50 m KK") << "50 m KK" << 5;
    QTest::newRow("300 m") << "300 m" << 6;
    QTest::newRow("unbekannt wie Luftpistole") << "10 m" << 1;
}

void TstDruckGeometrie::scheibe()
{
    QFETCH(QString, distanz);
    QFETCH(int, typ);
    QCOMPARE(scheibenTyp(distanz), typ);
    // The decimal checks do not depend on the row and run again in each one: 10.9 needs one
    // decimal, whole values need none.
    QCOMPARE(dezimalen(10.9), 1);
    QCOMPARE(dezimalen(10), 0);
    QCOMPARE(dezimalen(11), 0);
}

void TstDruckGeometrie::ringe_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("vergroessert");
    QTest::addColumn<double>("f");
    QTest::addColumn<QList<int>>("ringe");
    QTest::addColumn<QList<int>>("gestrichelt");
    // Enlarged air rifle rings step by 240 from 744 down to 24; at factor 0.5 on the normal view
    // they step by 40 from 364 down to 4.
    QTest::newRow("Luftgewehr vergrössert: 4 Ringe") << 0 << true << 1.0 << QList<int>{744, 504, 264, 24}
                                                    << QList<int>{};
    QTest::newRow("Luftgewehr halb so gross") << 0 << false << 0.5
                                              << QList<int>{364, 324, 284, 244, 204, 164, 124, 84, 44, 4}
                                              << QList<int>{};
    QTest::newRow("Luftpistole normal, O 22.5 zur geraden 22")
        << 1 << false << 1.0 << QList<int>{778, 698, 618, 538, 458, 378, 298, 218, 138, 58} << QList<int>{25};
    QTest::newRow("50 m KK vergrössert") << 5 << true << 1.0 << QList<int>{848, 528, 208} << QList<int>{100};
    // Factors 0 and 0.09 both give the full-size 800 to 80 rings, while 0.1 scales them to 80 down
    // to 8, so factors below 0.1 count as 1.
    QTest::newRow("300 m normal, Faktor 0 zählt als 1")
        << 6 << false << 0.0 << QList<int>{800, 720, 640, 560, 480, 400, 320, 240, 160, 80} << QList<int>{40};
    QTest::newRow("300 m vergrössert") << 6 << true << 1.0 << QList<int>{720, 480, 240} << QList<int>{120};
    QTest::newRow("300 m Faktor 0.1 gilt") << 6 << false << 0.1 << QList<int>{80, 72, 64, 56, 48, 40, 32, 24, 16, 8}
                                           << QList<int>{4};
    QTest::newRow("300 m Faktor 0.09 zählt als 1")
        << 6 << false << 0.09 << QList<int>{800, 720, 640, 560, 480, 400, 320, 240, 160, 80} << QList<int>{40};
    // Types 3 and 4 give no circles at all, so both lists stay empty.
    QTest::newRow("25 m ohne Ringe") << 3 << false << 1.0 << QList<int>{} << QList<int>{};
    QTest::newRow("50 m ohne Ringe") << 4 << true << 1.0 << QList<int>{} << QList<int>{};
}

void TstDruckGeometrie::ringe()
{
    QFETCH(int, typ);
    QFETCH(bool, vergroessert);
    QFETCH(double, f);
    QFETCH(QList<int>, ringe);
    QFETCH(QList<int>, gestrichelt);
    // An arbitrary centre that every circle has to keep; solid rings are 2 thick and dashed ones
    // 1.
    const QPoint mitte(1000, 1500);
    const QVector<Kreis> kreise = Schussbild::ringe(typ, vergroessert, f, mitte);
    QCOMPARE(radien(kreise, false), ringe);
    QCOMPARE(radien(kreise, true), gestrichelt);
    for (const Kreis& k : kreise) {
        QCOMPARE(k.mitte, mitte);
        QCOMPARE(k.dicke, k.gestrichelt ? 1 : 2);
    }
}

void TstDruckGeometrie::treffer10m_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("vergroessert");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Kreis>("kreis");
    QTest::addColumn<QRect>("nummer");
    const QPoint m(1000, 1000);
    // With x = 3 and y = 4 the normal air pistol places the hit at (1000 + 30, 1000 - 40): ten
    // units per step, with y turned over because screen y grows downward. Its number field is 20
    // wide and starts 10 up and to the left of the hit.
    QTest::newRow("Luftpistole normal: 20er Nummernfeld")
        << 1 << false << 3.0 << 4.0 << Kreis{QPoint(1030, 960), 21, 8} << QRect(1020, 950, 20, 20);
    // Enlarged, the same shot scales by 30, to (1090, 880), and its number field shrinks to 18 by
    // 18 at offset (-12, -11).
    QTest::newRow("Luftpistole vergrössert") << 1 << true << 3.0 << 4.0 << Kreis{QPoint(1090, 880), 68, 10}
                                             << QRect(1078, 869, 18, 18);
    // For the air rifle, y = -500 moves the hit down the screen, to y = 1005.
    QTest::newRow("Luftgewehr vergrössert, Y nach oben")
        << 0 << true << 1000.0 << -500.0 << Kreis{QPoint(1010, 1005), 216, 10} << QRect(998, 994, 18, 18);
    QTest::newRow("Luftgewehr normal") << 0 << false << 25000.0 << 0.0 << Kreis{QPoint(1080, 1000), 69, 8}
                                       << QRect(1068, 989, 18, 18);
}

void TstDruckGeometrie::treffer10m()
{
    QFETCH(int, typ);
    QFETCH(bool, vergroessert);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Kreis, kreis);
    QFETCH(QRect, nummer);
    // The result has to be tested before use: it holds a hit only for the 10 m target types.
    const auto t = Schussbild::treffer10m(typ, vergroessert, 1.0, QPoint(1000, 1000), x, y);
    QVERIFY(t);
    QCOMPARE(t->kreis, kreis);
    QCOMPARE(t->nummer, nummer);
    // Other targets show their rings only.
    QVERIFY(!Schussbild::treffer10m(6, vergroessert, 1.0, QPoint(1000, 1000), x, y));
}

void TstDruckGeometrie::treffer300m_data()
{
    QTest::addColumn<bool>("vergroessert");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<Kreis>("kreis");
    QTest::newRow("vergrössert") << true << 0.01 << 0.02 << Kreis{QPoint(1048, 904), 20, 10};
    // Normal scale is 1600 per unit: 0.01 gives distance 16. Because 16 is more than 10, the hit
    // moves 9 further out, to 25, so the centre lands at x = 1025.
    QTest::newRow("normal aussen: 9 weiter hinaus") << false << 0.01 << 0.0 << Kreis{QPoint(1025, 1000), 14, 8};
    // Distance 0.01 again gives 16 + 9 = 25 along the shot's direction (-0.6, -0.8): x = 1000 - 15
    // = 985, y = 1000 + 20 = 1020, with y turned over.
    QTest::newRow("normal schräg") << false << -0.006 << -0.008 << Kreis{QPoint(985, 1020), 14, 8};
    QTest::newRow("normal nah der Mitte bleibt") << false << 0.005 << 0.0 << Kreis{QPoint(1008, 1000), 14, 8};
    // 0.00625 * 1600 = 10 stays in place, while 11 from 0.006875 already moves out to 20; distance
    // 10 is thus the last that is not moved.
    QTest::newRow("normal Abstand 10 bleibt") << false << 0.00625 << 0.0 << Kreis{QPoint(1010, 1000), 14, 8};
    QTest::newRow("normal Abstand 11 rückt hinaus") << false << 0.006875 << 0.0 << Kreis{QPoint(1020, 1000), 14, 8};
    QTest::newRow("Mitte") << false << 0.0 << 0.0 << Kreis{QPoint(1000, 1000), 14, 8};
}

void TstDruckGeometrie::treffer300m()
{
    QFETCH(bool, vergroessert);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(Kreis, kreis);
    const Treffer t = Schussbild::treffer300m(vergroessert, 1.0, QPoint(1000, 1000), x, y);
    QCOMPARE(t.kreis, kreis);
    // Whatever the case, the number field is 18 by 18 and sits at offset (-12, -11) from the hit
    // centre.
    QCOMPARE(t.nummer, QRect(kreis.mitte.x() - 12, kreis.mitte.y() - 11, 18, 18));
}

void TstDruckGeometrie::tabelle10mNebenDemBild()
{
    const SchussTabelle t = tabelle10m(QPoint(1000, 500), 2);
    // Three headings start at the given corner's y, height 40, at x offsets 90, 170 and 230 from
    // the picture point.
    QCOMPARE(t.kopf, (QVector<QRect>{QRect(1090, 500, 100, 40), QRect(1170, 500, 100, 40), QRect(1230, 500, 100, 40)}));
    QCOMPARE(t.zeilen.size(), 2);
    // Data rows start 40 below the headings and step by 30: row 0 at y 540, row 1 at y 570.
    QCOMPARE(t.zeilen.at(0).at(0), QRect(1130, 540, 50, 40));
    QCOMPARE(t.zeilen.at(0).at(1), QRect(1160, 540, 100, 40));
    QCOMPARE(t.zeilen.at(1).at(2), QRect(1220, 570, 100, 40));
}

void TstDruckGeometrie::tabelle300mInKolonnenZuZwanzig()
{
    // 45 shots fill columns of 20: shots 0 to 19, 20 to 39 and 40 to 44, with columns 400 apart,
    // starting at x 100.
    const SchussTabelle t = tabelle300m(45);
    // Three columns, each with its own headings.
    QCOMPARE(t.kopf.size(), 9);
    QCOMPARE(t.kopf.at(3), QRect(500, 2000, 100, 40));
    QCOMPARE(t.kopf.at(8), QRect(1060, 2000, 100, 40));
    QCOMPARE(t.zeilen.size(), 45);
    QCOMPARE(t.zeilen.at(0).at(0), QRect(100, 2050, 60, 40));
    // Shot 19 is the last in its column: y = 2050 + 19 * 30 = 2620.
    QCOMPARE(t.zeilen.at(19).at(0), QRect(100, 2620, 60, 40));
    QCOMPARE(t.zeilen.at(20).at(0), QRect(500, 2050, 60, 40));
    // Shot 40 opens the third column at x 900, and its second cell lies 70 further right, at 970.
    QCOMPARE(t.zeilen.at(40).at(1), QRect(970, 2050, 60, 40));
    // Shot 44 is row 4 of that column (y = 2050 + 4 * 30 = 2170), and its third cell lies at 900 +
    // 150.
    QCOMPARE(t.zeilen.at(44).at(2), QRect(1050, 2170, 100, 40));
    // Without shots the headings still stand.
    QCOMPARE(tabelle300m(0).kopf.size(), 3);
}

// Only geometry is checked, so no application object is created.
QTEST_APPLESS_MAIN(TstDruckGeometrie)
#include "tst_druck_geometrie.moc"
