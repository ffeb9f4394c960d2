// The sum of the N best doubles with its text and tie values.
#include "regeln/Kumulierung.h"

#include <QtTest>

using Resultate = QList<std::optional<double>>;
// Lets the result list and the tie mode serve as QTest column types.
Q_DECLARE_METATYPE(Resultate)
Q_DECLARE_METATYPE(StichwertModus)

class TstKumulierung : public QObject
{
    Q_OBJECT

private slots:
    void kumuliere_data();
    void kumuliere();
};

// The sum takes the N best doubles. The text shows each counted result right-aligned in three
// places and followed by a blank, e.g. 100 and 8 give "100   8 ". Under "next" the tie values are
// the results at places N + 1 and N + 2 (88 and 70 for N 2); under "best" they are the first two
// (95 and 91). A place without a result gives 0.
void TstKumulierung::kumuliere_data()
{
    QTest::addColumn<Resultate>("resultate");
    QTest::addColumn<int>("n");
    QTest::addColumn<StichwertModus>("modus");
    QTest::addColumn<double>("summe");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("stichwert");
    QTest::addColumn<double>("stichwert2");
    QTest::addColumn<int>("anzahl");
    const Resultate vier{95.0, 91.0, 88.0, 70.0};
    QTest::newRow("N 2, nächster") << vier << 2 << StichwertModus::Naechster << 186.0 << " 95  91 " << 88.0 << 70.0
                                   << 4;
    QTest::newRow("N 2, bester") << vier << 2 << StichwertModus::Bester << 186.0 << " 95  91 " << 95.0 << 91.0 << 4;
    QTest::newRow("nur ein Doppel") << Resultate{87.0} << 2 << StichwertModus::Bester << 87.0 << " 87 " << 87.0
                                    << 0.0 << 1;
    QTest::newRow("gleiche Resultate") << Resultate{90.0, 90.0, 90.0} << 2 << StichwertModus::Naechster << 180.0
                                       << " 90  90 " << 90.0 << 0.0 << 3;
    // Empty doubles add nothing to the sum or the text, count in anzahlDoppel (3 here) and give 0
    // as a tie value.
    QTest::newRow("Doppel ohne Resultat") << Resultate{92.0, std::nullopt, std::nullopt} << 2
                                          << StichwertModus::Naechster << 92.0 << " 92 " << 0.0 << 0.0 << 3;
    QTest::newRow("ab 100 und unter 10") << Resultate{100.0, 8.0} << 2 << StichwertModus::Bester << 108.0
                                         << "100   8 " << 100.0 << 8.0 << 2;
    QTest::newRow("Blanks bis 99 und unter 10") << Resultate{100.0, 99.0, 10.0, 9.0} << 4 << StichwertModus::Bester
                                                << 218.0 << "100  99  10   9 " << 100.0 << 99.0 << 4;
    // N + 2 rows are read, no further: the tie values of "next" lie at N + 1 and N + 2.
    QTest::newRow("N 1, nächster bis N + 2") << vier << 1 << StichwertModus::Naechster << 95.0 << " 95 " << 91.0
                                             << 88.0 << 4;
    // For N 3 the fifth place is missing, so the second tie value is 0.
    QTest::newRow("N 3, nächster bis zum letzten") << vier << 3 << StichwertModus::Naechster << 274.0
                                                   << " 95  91  88 " << 70.0 << 0.0 << 4;
    // No doubles give zeros and an empty text.
    QTest::newRow("keine Doppel") << Resultate{} << 2 << StichwertModus::Bester << 0.0 << "" << 0.0 << 0.0 << 0;
}

void TstKumulierung::kumuliere()
{
    QFETCH(Resultate, resultate);
    QFETCH(int, n);
    QFETCH(StichwertModus, modus);
    QFETCH(double, summe);
    QFETCH(QString, text);
    QFETCH(double, stichwert);
    QFETCH(double, stichwert2);
    QFETCH(int, anzahl);
    const Kumulierung k = KumuliereDoppel(resultate, n, modus);
    QCOMPARE(k.summe, summe);
    QCOMPARE(k.text, text);
    QCOMPARE(k.stichwert, stichwert);
    QCOMPARE(k.stichwert2, stichwert2);
    QCOMPARE(k.anzahlDoppel, anzahl);
}

// Kumulierung needs no application object.
QTEST_APPLESS_MAIN(TstKumulierung)
#include "tst_kumulierung.moc"
