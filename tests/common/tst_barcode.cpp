// The barcode component: its step codes and texts, the drawing sequence of a
// barcode element, and symbols that a real barcode reader decodes.
#include "barcode/BarcodeKomponente.h"
#include "barcode/BarcodeZeichnen.h"
#include "zeichnen/BildschirmFlaeche.h"
#include "zeichnen/ZeichenRekorder.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The fixed part of each message, before the library's explanation.
QStringList festeTeile(const QStringList& meldungen)
{
    QStringList teile;
    // Splits each message at the first blank line (CR LF CR LF) and keeps what comes before it, so
    // the tests compare only the fixed text; a message without that separator is kept whole.
    for (const QString& m : meldungen)
        teile.append(m.section(QStringLiteral("\r\n\r\n"), 0, 0));
    return teile;
}

} // namespace

// Each test builds its own component, recorder or image, so no state is shared between the slots
// and they can run in any order.
class TstBarcode : public QObject
{
    Q_OBJECT

private slots:
    void festeTexte_data();
    void festeTexte();
    void meldungHatFestenTextUndBibliotheksText();
    void einSymbolInJedemKasten();
    void fehlerJeSchrittEinmal_data();
    void fehlerJeSchrittEinmal();
    void nurCode128UndQrSindUmgesetzt();
    void kastenOhneFlaeche();
    void leserDekodiertSymbol_data();
    void leserDekodiertSymbol();
};

// Each row pairs a status code with the fixed text the component returns for it; the last code
// matches none of the others and falls back to the generic text.
void TstBarcode::festeTexte_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("Zeichen") << 0x8007000Du << "Wrong character for this bar code type";
    QTest::newRow("leer") << 0x800710D2u << "No input characters";
    QTest::newRow("Anzahl") << 0x80090004u << "Wrong number of characters";
    QTest::newRow("Composite Anzahl") << 0x80090005u
                                      << "Wrong number of characters in conjuction with Composite Component";
    QTest::newRow("zu lang") << 0x8007007Au << "Input string too long - reduce amount of data!";
    QTest::newRow("Codepage") << 0x8007203Cu << "Invalid code page or invalid characters";
    QTest::newRow("Format") << 0x8007000Bu << "Invalid data format. Please check the barcode type and its data!";
    QTest::newRow("Typ") << 0x80004001u << "This bar code type is not implemented yet";
    QTest::newRow("Composite") << 0x80070032u << "Composite Component not supported for the selected bar code type";
    QTest::newRow("Bibliothek") << 0x8000007Eu << "A required external library is missing";
    QTest::newRow("nicht erzeugt") << 0x8000065Au << "BCCreate must be called before";
    QTest::newRow("passt nicht") << 0x80040140u << "The bar code does not fit into the bounding rectangle";
    QTest::newRow("Parameter") << 0x80070057u << "Invalid parameter / syntax error";
    QTest::newRow("unbekannt") << 0x80001234u << "Unidentified error code";
}

void TstBarcode::festeTexte()
{
    QFETCH(quint32, code);
    QFETCH(QString, text);
    QCOMPARE(BarcodeKomponente::festerText(code), text);
}

void TstBarcode::meldungHatFestenTextUndBibliotheksText()
{
    // A message is the fixed text, then a blank line made of CR LF CR LF, then the library's own
    // explanation; festeTeile undoes this layout.
    QCOMPARE(BarcodeKomponente::meldung(BarcodeKomponente::KeineZeichen, QStringLiteral("No input data")),
             QStringLiteral("No input characters\r\n\r\nNo input data"));
}

void TstBarcode::einSymbolInJedemKasten()
{
    ZeichenRekorder rekorder;
    // Three boxes of equal size at different positions: one symbol is expected per box, each
    // recorded with its own box and the same text.
    const QVector<QRect> kaesten{QRect(100, 50, 600, 200), QRect(800, 50, 600, 200), QRect(1500, 50, 600, 200)};
    QVERIFY(zeichneBarcode(rekorder, QStringLiteral("100234"), kaesten).isEmpty());

    const auto barcodes = rekorder.alle(ZeichenRekorder::Art::Barcode);
    QCOMPARE(barcodes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(barcodes[i].kasten, kaesten[i]);
        QCOMPARE(barcodes[i].text, QStringLiteral("100234"));
        // Every copy has as many bars as the first, so the symbol does not depend on the box it is
        // drawn into.
        QCOMPARE(barcodes[i].symbol.balken.size(), barcodes[0].symbol.balken.size());
    }
    // Start, three digit pairs, check and stop character: 6 x 3 bars + 1.
    QCOMPARE(barcodes[0].symbol.balken.size(), 19);
    // Bar positions are fractions of the symbol width: the last bar ends at 1.0, within a
    // tolerance of 1e-6.
    const auto& letzter = barcodes[0].symbol.balken.last();
    QVERIFY(qAbs(letzter.anfang + letzter.breite - 1.0) < 1e-6);
}

void TstBarcode::fehlerJeSchrittEinmal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("erwartet");
    // Creation fails on bad input, so the drawing step that follows reports this not-created text;
    // two messages for three boxes show that each step reports once, not once per box.
    const QString nichtErzeugt = QStringLiteral("BCCreate must be called before");
    QTest::newRow("leer") << QString() << QStringList{QStringLiteral("No input characters"), nichtErzeugt};
    QTest::newRow("Zeichen ausserhalb") << QStringLiteral("Nr \u20AC 12")
                                        << QStringList{QStringLiteral("Wrong character for this bar code type"),
                                                       nichtErzeugt};
    // Three hundred digits are more than the component accepts, so the create step gives the
    // too-long text.
    QTest::newRow("zu lang") << QString(300, QLatin1Char('7'))
                             << QStringList{QStringLiteral("Input string too long - reduce amount of data!"),
                                            nichtErzeugt};
}

void TstBarcode::fehlerJeSchrittEinmal()
{
    QFETCH(QString, text);
    QFETCH(QStringList, erwartet);
    ZeichenRekorder rekorder;
    const QVector<QRect> kaesten(3, QRect(0, 0, 400, 100));
    const QStringList meldungen = zeichneBarcode(rekorder, text, kaesten);
    QCOMPARE(festeTeile(meldungen), erwartet);
    // No symbol is recorded on any failure, so a rejected text leaves every box empty.
    QVERIFY(rekorder.alle(ZeichenRekorder::Art::Barcode).isEmpty());
}

void TstBarcode::nurCode128UndQrSindUmgesetzt()
{
    BarcodeKomponente barcode;
    // An unimplemented type is refused when it is set and again at erzeuge, while the text is
    // still accepted.
    QCOMPARE(barcode.setzeTyp(20), quint32(BarcodeKomponente::NichtImplementiert));
    QCOMPARE(barcode.setzeText(QStringLiteral("4711")), quint32(BarcodeKomponente::Ok));
    QCOMPARE(barcode.erzeuge(), quint32(BarcodeKomponente::NichtImplementiert));
    // Switching to type 3 keeps the text set earlier, so erzeuge now succeeds without setting the
    // text again.
    QCOMPARE(barcode.setzeTyp(3), quint32(BarcodeKomponente::Ok));
    QCOMPARE(barcode.erzeuge(), quint32(BarcodeKomponente::Ok));
    QVERIFY(barcode.istErzeugt());

    // A QR code: square, modules in rows, no readable line under it.
    QCOMPARE(barcode.setzeTyp(58), quint32(BarcodeKomponente::Ok));
    QCOMPARE(barcode.erzeuge(), quint32(BarcodeKomponente::Ok));
    ZeichenRekorder rekorder;
    QCOMPARE(barcode.zeichne(rekorder, QRect(0, 0, 400, 300)), quint32(BarcodeKomponente::Ok));
    const BarcodeSymbol symbol = rekorder.alle(ZeichenRekorder::Art::Barcode).first().symbol;
    QVERIFY(symbol.quadratisch);
    QCOMPARE(symbol.schriftHoehe, 0);
    QSet<double> zeilen;
    for (const BarcodeSymbol::Balken& b : symbol.balken) {
        // QR modules are given by a top and a height as fractions of the symbol height, each
        // staying within 0 to 1 with a slack of 1e-9.
        QVERIFY(b.oben >= 0 && b.hoehe > 0 && b.oben + b.hoehe <= 1.0 + 1e-9);
        zeilen.insert(b.oben);
    }
    // More than ten distinct row tops show that the modules are laid out in many rows.
    QVERIFY(zeilen.size() > 10);
}

void TstBarcode::kastenOhneFlaeche()
{
    BarcodeKomponente barcode;
    barcode.setzeTyp(3);
    barcode.setzeText(QStringLiteral("4711"));
    QCOMPARE(barcode.erzeuge(), quint32(BarcodeKomponente::Ok));
    ZeichenRekorder rekorder;
    // A box of zero width is rejected as not fitting; the recorder count below shows that this
    // refusal records nothing.
    QCOMPARE(barcode.zeichne(rekorder, QRect(10, 10, 0, 50)), quint32(BarcodeKomponente::PasstNicht));
    QCOMPARE(barcode.zeichne(rekorder, QRect(10, 10, 300, 50)), quint32(BarcodeKomponente::Ok));
    // Only the second draw, into the box 300 wide, was recorded.
    QCOMPARE(rekorder.alle(ZeichenRekorder::Art::Barcode).size(), 1);
}

void TstBarcode::leserDekodiertSymbol_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("text");
    // Type 3 gets digits only, a long digit string, and letters mixed with punctuation; type 58
    // gets two texts of different length.
    QTest::newRow("Schützennummer") << 3 << QStringLiteral("100234");
    QTest::newRow("lange Nummer") << 3 << QStringLiteral("20240000000000001234");
    QTest::newRow("Lizenz mit Buchstaben") << 3 << QStringLiteral("LZ-4711/b");
    QTest::newRow("QR Link") << 58 << QStringLiteral("https://resultate.festname.ch/s/1012345641-68");
    QTest::newRow("QR langer Link") << 58
                                    << QStringLiteral("https://resultate.schuetzenfest-musterdorf.ch/live/s/"
                                                      "12345678901234567890-59");
}

void TstBarcode::leserDekodiertSymbol()
{
    QFETCH(int, typ);
    QFETCH(QString, text);
    // Drawn as the screen draws it, with white space around as on a page.
    QImage bild(1200, 400, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        BildschirmFlaeche flaeche(maler, bild.rect());
        QVERIFY(zeichneBarcode(flaeche, text, {QRect(325, 325, 3250, 650)}, typ).isEmpty());
    }
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("symbol.png"));
    QVERIFY(bild.save(datei));

    QProcess leser;
    // zbarimg must be on the search path; --raw prints only the decoded data and -q suppresses its
    // status lines, so the output can be compared directly once the trailing newline is trimmed.
    leser.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), datei});
    // If the reader cannot be started or runs longer than 30 seconds, waitForFinished returns
    // false and the test fails.
    QVERIFY(leser.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(leser.readAllStandardOutput()).trimmed(), text);
}

// QTEST_MAIN, unlike the GUI-less main used for the delivery tests, creates a GUI application
// object, which painting text onto a QImage relies on.
QTEST_MAIN(TstBarcode)
#include "tst_barcode.moc"
