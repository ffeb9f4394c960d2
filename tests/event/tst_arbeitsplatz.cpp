// The festival desk on a laptop screen of 1366 x 768 pixels with a real X
// server and window manager: the registration window opens at the size its
// mask needs, the row of result windows stands below the mask and beside the
// list of shooters, dialogs open on the window that asked and above it (the
// list window stays on top), Qt's own dialogs speak the festival's language,
// and the places of the windows survive a restart. Screenshots of the desk
// are kept in the build folder's artefakte/.
#include "Bildschirmfoto.h"
#include "BildschirmLage.h"
#include "DialogPruefer.h"
#include "EigenerBildschirm.h"
#include "SchuetzenTestHilfen.h"
#include "SkriptDialoge.h"
#include "StichTestHilfen.h"
#include "Taskleiste.h"
#include "TextBreiten.h"
#include "start/DemoFest.h"

#include "liste/TListDisplay.h"
#include "text/AchtBitText.h"
#include "text/SprachTabelle.h"
#include "ui/Dialoge.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QHeaderView>
#include <QScrollArea>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace {

// The screen size every test expects; initTestCase and bildschirmfoto compare the primary screen
// with it.
constexpr QSize laptop = EigenerBildschirm::laptop;

// A new shooter of the festival's first club typed into the mask.
void tippeSchuetze(const TSFSchuetzen* f, const QString& vorname)
{
    // Index 0 is the first club in the box.
    control<QComboBox>(f, "SchuetzeVerein")->setCurrentIndex(0);
    feld(f, "SchuetzeName")->setText(QStringLiteral("Muster"));
    feld(f, "SchuetzeVorname")->setText(vorname);
    feld(f, "SchuetzeJahrgang")->setText(QStringLiteral("1980"));
}

} // namespace

// All tests share one demo festival built once in m_ordner; each starts the main window itself
// through starte and leaves it to cleanup to close.
class TstArbeitsplatz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hauptfensterInPassenderGroesse();
    void stichFensterDeckenNichtsZu_data();
    void stichFensterDeckenNichtsZu();
    void druckDialogUeberDerListe();
    void meldungNenntStichUndStehtDabei();
    void ungespeicherteEingabeFragt();
    void qtDialogeInFestSprache_data();
    void qtDialogeInFestSprache();
    void lagenUeberNeustart();
    void beschaedigteSprachTabelleGemeldet();
    void vereineInJederSprache_data();
    void vereineInJederSprache();
    void fensterPassenAufDenBildschirm_data();
    void fensterPassenAufDenBildschirm();

private:
    TSFSchuetzen* starte();
    TListDisplay* zeigeRangliste();
    // The screen as the operator sees it, kept as a test artifact.
    void bildschirmfoto(const QString& name);

    // Lives for the whole run, so the demo festival is created only once.
    QTemporaryDir m_ordner;
    // Owned here so cleanup can close and destroy it; lagenUeberNeustart replaces it midway.
    std::unique_ptr<TSFSchuetzen> m_fenster;
};

void TstArbeitsplatz::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    // This SkriptDialoge lives only while the demo festival is created.
    SkriptDialoge stumm;
    QVERIFY(DemoFest::erstelle(m_ordner.path()));
    // The geometry checks rest on this size, so a different screen stops the tests at once.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), laptop);
}

void TstArbeitsplatz::init()
{
    // Every test starts without stored window places, in German.
    QSettings(QStringLiteral("Schuetzenfest"), QCoreApplication::applicationName()).clear();
    // Tests that need another language write the file again after this and before starte, since
    // the language is taken from it at start.
    schreibeDatei(QDir(m_ordner.path()).filePath(QStringLiteral("FCONFIG.DAT")), "1\r\n");
}

void TstArbeitsplatz::cleanup()
{
    // Closing before destruction runs the window's close handling as the operator's close would.
    if (m_fenster)
        m_fenster->close();
    m_fenster.reset();
}

// Waits until the window is active and the window manager is done, so sizes and places read
// afterwards are final; qFatal ends the run otherwise.
TSFSchuetzen* TstArbeitsplatz::starte()
{
    m_fenster = starteVovazidurarad(m_ordner.path());
    if (!m_fenster)
        qFatal("main window did not start");
    m_fenster->show();
    m_fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(m_fenster.get()))
        qFatal("main window not active");
    EigenerBildschirm::warteAufFensterManager();
    return m_fenster.get();
}

// Opens the ranking list through the button of competition 1's window and returns the TListDisplay
// found under the main window once it is exposed and active.
TListDisplay* TstArbeitsplatz::zeigeRangliste()
{
    TSFSchuetzen* f = m_fenster.get();
    TSFStich* gruppenstich = stich(f, 1);
    gruppenstich->activateWindow();
    QTest::mouseClick(control<QPushButton>(gruppenstich, "ButtonEinzelRangliste"), Qt::LeftButton);
    auto* anzeige = f->findChild<TListDisplay*>();
    if (!anzeige || !QTest::qWaitForWindowExposed(anzeige))
        qFatal("no list window");
    anzeige->activateWindow();
    if (!QTest::qWaitForWindowActive(anzeige))
        qFatal("list window not active");
    EigenerBildschirm::warteAufFensterManager();
    return anzeige;
}

// A QCOMPARE or QVERIFY that fails here returns only from this helper; the test is marked failed
// and the caller goes on.
void TstArbeitsplatz::bildschirmfoto(const QString& name)
{
    QCOMPARE(QGuiApplication::primaryScreen()->size(), laptop);
    QVERIFY(!Bildschirmfoto::speichere(QStringLiteral(ARTEFAKT_ORDNER), name).isEmpty());
}

// A viewport equal to the mask means the mask shows whole without scrolling, and a mask at its
// minimum size means the window gives it exactly the room it needs.
void TstArbeitsplatz::hauptfensterInPassenderGroesse()
{
    TSFSchuetzen* f = starte();
    auto* maske = f->findChild<QWidget*>(QStringLiteral("Maske"));
    auto* rollbereich = f->findChild<QScrollArea*>();
    const QRect platz = f->screen()->availableGeometry();
    // The whole mask in view, the whole window on the screen, and no scroll
    // bars where none are asked for.
    const auto text = [](QSize g) { return QStringLiteral("%1x%2").arg(g.width()).arg(g.height()); };
    QVERIFY2(rollbereich->viewport()->size() == maske->size(),
             qPrintable(QStringLiteral("viewport %1, mask %2 (at least %3), window %4 at %5,%6")
                            .arg(text(rollbereich->viewport()->size()), text(maske->size()),
                                 text(maske->minimumSize()), text(f->size()))
                            .arg(f->x())
                            .arg(f->y())));
    QCOMPARE(maske->size(), maske->minimumSize());
    // The frame, title bar included, must lie in the screen's free area.
    QVERIFY(platz.contains(f->frameGeometry()));
    QCOMPARE(rollbereich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TstArbeitsplatz::stichFensterDeckenNichtsZu_data()
{
    // FCONFIG.DAT as written before the start: 1 for the German row, 2 for the French one.
    QTest::addColumn<QByteArray>("fconfig");
    QTest::addColumn<QString>("bild");
    QTest::newRow("deutsch") << QByteArray("1\r\n") << "hauptfenster_fuenf_stiche.png";
    QTest::newRow("französisch") << QByteArray("2\r\n") << "hauptfenster_fuenf_stiche_fr.png";
}

void TstArbeitsplatz::stichFensterDeckenNichtsZu()
{
    QFETCH(QByteArray, fconfig);
    QFETCH(QString, bild);
    // Written before starte, since the language comes from this file at start.
    schreibeDatei(QDir(m_ordner.path()).filePath(QStringLiteral("FCONFIG.DAT")), fconfig);
    TSFSchuetzen* f = starte();
    // The pre-bought competition's window was shown before the main window:
    // it stands where the row begins all the same.
    QTRY_VERIFY(stich(f, 1)->isVisible());
    // QTRY_ retries until the window manager has placed it; a plain check could still see its
    // earlier place.
    QTRY_COMPARE(stich(f, 1)->frameGeometry().topLeft(), f->stichUrsprung() + QPoint(6, 190));

    // Competition 1 is pre-bought, so ticking 2 to 5 gives five result windows.
    tippeSchuetze(f, QStringLiteral("Anna"));
    for (int nr = 2; nr <= 5; ++nr)
        tickeStich(f, nr);
    EigenerBildschirm::warteAufFensterManager();

    // A move of the main window takes the row along.
    f->move(f->pos() + QPoint(0, 20));
    // The move must be finished before the windows' places are read, since each must then stand at
    // the stichPosition the main window reports.
    EigenerBildschirm::warteAufFensterManager();
    QList<QWidget*> reihe;
    for (int nr = 1; nr <= 5; ++nr)
        reihe.append(stich(f, nr));
    const QRect platz = f->screen()->availableGeometry();
    // The lowest bottom edge, in screen coordinates, of the visible direct children of Maske above
    // y 190 and left of x 1006; every result window must start below it.
    int maskeUnten = 0;
    for (QWidget* feld : f->findChild<QWidget*>(QStringLiteral("Maske"))->findChildren<QWidget*>())
        if (feld->isVisible() && feld->y() < 190 && feld->parentWidget()->objectName() == u"Maske"
            && feld->x() < 1006)
            maskeUnten = qMax(maskeUnten, globalRechteck(feld).bottom());

    // The controls beside the list that no result window may cover and that must lie on the
    // screen.
    QStringList gebraucht = {"LabelPickliste", "AuswahlKriterium", "ButtonSortieren", "LabelAnzEintraege",
                             "AnzahlRecords",  "ButtonVereine",    "ButtonSuchen",    "ButtonEinstellungen",
                             "LabelStatus"};
    auto* grid = control<QTableView>(f, "DBGridSF");
    // The first six columns show their titles and rows whole; what the list
    // cannot show at once it scrolls to sideways.
    int ersteSpalten = 0;
    // For the first six columns the title must fit; cell texts are checked in the first 20 rows
    // only, and texts over 18 characters may be cut.
    for (int spalte = 0; spalte < 6; ++spalte) {
        ersteSpalten += grid->columnWidth(spalte);
        const QString titel = grid->model()->headerData(spalte, Qt::Horizontal).toString();
        QVERIFY2(grid->columnWidth(spalte) > grid->horizontalHeader()->fontMetrics().horizontalAdvance(titel),
                 qPrintable(titel));
        for (int zeile = 0; zeile < grid->model()->rowCount() && zeile < 20; ++zeile) {
            const QString text = grid->model()->index(zeile, spalte).data().toString();
            QVERIFY2(text.size() > 18 || grid->columnWidth(spalte) > grid->fontMetrics().horizontalAdvance(text),
                     qPrintable(text));
        }
    }
    // Six columns at least as wide as the viewport, together with a scroll bar that is not
    // switched off, means the rest is reached by scrolling sideways.
    QVERIFY(ersteSpalten >= grid->viewport()->width());
    QVERIFY(grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    // The whole grid's rectangle in screen coordinates, which no result window may touch.
    const QRect gridAnfang = globalRechteck(grid);

    // With all five competitions of the demo no window covers another's,
    // the list's controls, or the list's first columns.
    for (int i = 0; i < reihe.size(); ++i) {
        QWidget* fenster = reihe.at(i);
        QVERIFY(fenster->isVisible());
        // Waits for the window manager, which places the windows after the move.
        QTRY_COMPARE(fenster->frameGeometry().topLeft(), f->stichPosition(i + 1));
        const QRect rahmen = fenster->frameGeometry();
        QVERIFY2(rahmen.top() > maskeUnten, qPrintable(fenster->windowTitle()));
        QVERIFY2(platz.contains(rahmen), qPrintable(fenster->windowTitle()));
        // Each window is compared only with the ones before it, so every pair is checked once.
        for (int j = 0; j < i; ++j)
            QVERIFY2(!rahmen.intersects(reihe.at(j)->frameGeometry()),
                     qPrintable(fenster->windowTitle() + QStringLiteral(" covers ") + reihe.at(j)->windowTitle()));
        for (const QString& name : gebraucht) {
            const QWidget* steuerelement = control<QWidget>(f, name.toLatin1().constData());
            QVERIFY2(!rahmen.intersects(globalRechteck(steuerelement)),
                     qPrintable(fenster->windowTitle() + QStringLiteral(" covers ") + name));
            const QRect r = globalRechteck(steuerelement);
            QVERIFY2(platz.contains(r), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(r.x()).arg(
                                            r.y()).arg(r.width()).arg(r.height())));
        }
        QVERIFY2(!rahmen.intersects(gridAnfang), qPrintable(fenster->windowTitle() + QStringLiteral(" covers the grid")));
    }
    QVERIFY(platz.contains(gridAnfang));
    QVERIFY(platz.contains(f->frameGeometry()));
    bildschirmfoto(bild);
}

// The list window stays on top, so the print dialog must be its child and lie above it in the
// stacking order, or it would open behind the list.
void TstArbeitsplatz::druckDialogUeberDerListe()
{
    starte();
    TListDisplay* liste = zeigeRangliste();
    QVERIFY(liste->windowFlags() & Qt::WindowStaysOnTopHint);
    // The check runs while the dialog is shown; whatever it appends to f is reported as a failure
    // once the click has returned.
    DialogPruefer pruefer([&](QDialog& dialog, QStringList& f) {
        if (!qobject_cast<QPrintDialog*>(&dialog))
            f << QStringLiteral("not the print dialog");
        if (dialog.parentWidget() != liste)
            f << QStringLiteral("the print dialog does not belong to the list window");
        // Within 30 pixels of Manhattan distance between the two centres counts as centred.
        const QPoint abweichung = dialog.frameGeometry().center() - liste->frameGeometry().center();
        if (abweichung.manhattanLength() > 30)
            f << QStringLiteral("not centred on the list window: off by %1,%2").arg(abweichung.x()).arg(abweichung.y());
        const QList<quint64> stapel = EigenerBildschirm::stapel();
        // In stapel a higher index lies nearer the front; a dialog missing from it gets -1 and so
        // counts as below.
        if (stapel.indexOf(dialog.winId()) < stapel.indexOf(liste->winId()))
            f << QStringLiteral("the print dialog lies below the list window");
        if (!knopfTexte(dialog).contains(QStringLiteral("Drucken")))
            f << QStringLiteral("buttons: ") + knopfTexte(dialog).join(QLatin1Char('|'));
        bildschirmfoto(QStringLiteral("liste_drucken.png"));
    });
    // BitBtn1 of the list opens the print dialog checked above.
    QTest::mouseClick(control<QPushButton>(liste, "BitBtn1"), Qt::LeftButton);
    QVERIFY(pruefer.gesehen);
    QVERIFY2(pruefer.fehler.isEmpty(), qPrintable(pruefer.fehler.join(QStringLiteral("; "))));
}

// Typed work about to be cleared: the real question with its three answers,
// in front of the desk; going back keeps what was typed.
void TstArbeitsplatz::ungespeicherteEingabeFragt()
{
    TSFSchuetzen* f = starte();
    control<QComboBox>(f, "SchuetzeVerein")->setCurrentIndex(0);
    // The name is typed key by key, as the operator types, rather than set with setText.
    feld(f, "SchuetzeName")->setFocus();
    QTest::keyClicks(feld(f, "SchuetzeName"), QStringLiteral("Muster"));
    QStringList knoepfe;
    QString text;
    DialogPruefer pruefer([&](QDialog& dialog, QStringList& fehler) {
        knoepfe = knopfTexte(dialog);
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            text = box->text();
        const QList<quint64> stapel = EigenerBildschirm::stapel();
        if (stapel.indexOf(dialog.winId()) < stapel.indexOf(f->winId()))
            fehler << QStringLiteral("the question lies below the desk");
        bildschirmfoto(QStringLiteral("ungespeicherte_eingabe.png"));
    });
    // F11 in the name field brings the question, since the typed name is not saved.
    QTest::keyClick(feld(f, "SchuetzeName"), Qt::Key_F11);
    QVERIFY(pruefer.gesehen);
    QVERIFY2(pruefer.fehler.isEmpty(), qPrintable(pruefer.fehler.join(QStringLiteral("; "))));
    QCOMPARE(text, QStringLiteral("Die Eingaben für diesen Schützen sind noch nicht gespeichert. Jetzt speichern?"));
    for (const QString& knopf : {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")})
        QVERIFY2(knoepfe.contains(knopf), qPrintable(knoepfe.join(QLatin1Char('|'))));
    QCOMPARE(feld(f, "SchuetzeName")->text(), QStringLiteral("Muster"));
}

void TstArbeitsplatz::meldungNenntStichUndStehtDabei()
{
    TSFSchuetzen* f = starte();
    tippeSchuetze(f, QStringLiteral("Beat"));
    tickeStich(f, 3);
    EigenerBildschirm::warteAufFensterManager();
    // The operator types into the window; the window manager leaves the
    // main window active, as it does for tool windows.
    TSFStich* kunst = stich(f, 3);
    // No weapon chosen: F5 in the window is refused with a message about it.
    control<QComboBox>(kunst, "Waffe")->setCurrentIndex(-1);
    feld(kunst, "Resultat")->setText(QStringLiteral("45"));
    QString text;
    DialogPruefer pruefer([&](QDialog& dialog, QStringList& f) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            text = box->text();
        // The message must belong to the result window, not the main window, be centred on it
        // within 30 pixels and lie above it in the stack.
        if (dialog.parentWidget() != kunst)
            f << QStringLiteral("the message \"%1\" belongs to %2, not to the window that asked")
                     .arg(text, dialog.parentWidget() ? dialog.parentWidget()->objectName() : QStringLiteral("none"));
        const QPoint abweichung = dialog.frameGeometry().center() - kunst->frameGeometry().center();
        if (abweichung.manhattanLength() > 30)
            f << QStringLiteral("not centred on the window that asked: off by %1,%2").arg(abweichung.x()).arg(
                abweichung.y());
        const QList<quint64> stapel = EigenerBildschirm::stapel();
        if (stapel.indexOf(dialog.winId()) < stapel.indexOf(kunst->winId()))
            f << QStringLiteral("the message lies below the window that asked");
    });
    QTest::keyClick(feld(kunst, "Resultat"), Qt::Key_F5);
    QVERIFY(pruefer.gesehen);
    QVERIFY2(pruefer.fehler.isEmpty(), qPrintable(pruefer.fehler.join(QStringLiteral("; "))));
    // Its text begins with the window's title and a colon, so it names the competition.
    QVERIFY2(text.startsWith(kunst->windowTitle() + QStringLiteral(": ")), qPrintable(text));
}

void TstArbeitsplatz::qtDialogeInFestSprache_data()
{
    QTest::addColumn<QByteArray>("fconfig");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<int>("sprachCode");
    QTest::addColumn<QString>("drucken");
    QTest::addColumn<QString>("abbrechen");
    // After a switch Qt's print dialog names its print button "OK" (French, Italian): its properties button shows the language.
    QTest::newRow("deutsch") << QByteArray("1\r\n") << QString() << 1 << "Drucken" << "Abbrechen";
    // Starts in German and switches to French in the settings, so a change at run time must reach
    // Qt's own dialogs too.
    QTest::newRow("französisch gewählt") << QByteArray("1\r\n") << "Français" << 2 << "Propriétés" << "Annuler";
    QTest::newRow("italienisch") << QByteArray("3\r\n") << QString() << 3 << "Stampa" << "Annulla";
    // Starts in French and switches to Italian.
    QTest::newRow("italienisch gewählt") << QByteArray("2\r\n") << "Italiano" << 3 << "Proprietà" << "Annulla";
}

void TstArbeitsplatz::qtDialogeInFestSprache()
{
    QFETCH(QByteArray, fconfig);
    QFETCH(QString, sprache);
    QFETCH(int, sprachCode);
    QFETCH(QString, drucken);
    QFETCH(QString, abbrechen);
    schreibeDatei(QDir(m_ordner.path()).filePath(QStringLiteral("FCONFIG.DAT")), fconfig);
    TSFSchuetzen* f = starte();
    // An empty language means no switch: the language comes only from FCONFIG.DAT.
    if (!sprache.isEmpty()) {
        QTest::mouseClick(control<QPushButton>(f, "ButtonEinstellungen"), Qt::LeftButton);
        auto* einstellungen = f->findChild<QWidget*>(QStringLiteral("TFSEinstellungen"));
        waehleSprache(einstellungen, sprache);
        einstellungen->close();
    }
    // Checks the code after the optional switch, before any dialog opens.
    QCOMPARE(f->sprache().sprachCode(), sprachCode);
    QStringList texte;
    DialogPruefer pruefer([&](QDialog& dialog, QStringList&) { texte = knopfTexte(dialog); });
    QPrinter drucker;
    // Opens the print dialog directly through the program's dialog layer; the checker only
    // collects its button texts.
    Dialoge::aktuell().drucken(drucker);
    QVERIFY(pruefer.gesehen);
    QVERIFY2(texte.contains(drucken) && texte.contains(abbrechen), qPrintable(texte.join(QLatin1Char('|'))));
}

void TstArbeitsplatz::lagenUeberNeustart()
{
    TSFSchuetzen* f = starte();
    struct Lage
    {
        const char* name;
        QRect geometrie;
    };
    // The main window no narrower than its mask, which a restart would widen again.
    QList<Lage> lagen = {{"TSFSchuetzen", QRect(6, 20, 1352, 700)},
                         {"TListDisplay", QRect(500, 120, 640, 480)},
                         {"TSFGruppen", QRect(200, 60, 780, 580)},
                         {"TSFVereine", QRect(120, 40, 1000, 700)}};
    // The main window by name, any other by object name under it; after the restart the same names
    // lead to the new windows.
    auto fenster = [this](const char* name) -> QWidget* {
        return qstrcmp(name, "TSFSchuetzen") == 0 ? m_fenster.get()
                                                  : m_fenster->findChild<QWidget*>(QLatin1String(name));
    };
    // Opens the list through competition 1, the groups window through that window's ButtonGruppen
    // and the clubs window from the main window, in the same order before and after the restart.
    auto zeigeAlle = [&] {
        zeigeRangliste();
        QTest::mouseClick(control<QPushButton>(stich(m_fenster.get(), 1), "ButtonGruppen"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(m_fenster.get(), "ButtonVereine"), Qt::LeftButton);
        EigenerBildschirm::warteAufFensterManager();
    };
    zeigeAlle();
    for (const Lage& lage : lagen) {
        QWidget* w = fenster(lage.name);
        QVERIFY2(w && w->isVisible(), lage.name);
        w->setGeometry(lage.geometrie);
    }
    EigenerBildschirm::warteAufFensterManager();
    // The places set are not compared directly: they are read back after the window manager has
    // acted, and the restart must give these read values.
    for (Lage& lage : lagen)
        lage.geometrie = fenster(lage.name)->geometry();
    // The child windows close before the main window, and the main window is destroyed before the
    // new start.
    for (const char* name : {"TListDisplay", "TSFGruppen", "TSFVereine"})
        fenster(name)->close();
    f->close();
    m_fenster.reset();

    starte();
    zeigeAlle();
    // Every window, the main window included, must come back at the geometry it had before
    // closing.
    for (const Lage& lage : lagen)
        QCOMPARE(fenster(lage.name)->geometry(), lage.geometrie);
}

// A French table with a line lost in the middle: the desk names the line in
// a message in front of everything, in French, and shows the delivered texts.
void TstArbeitsplatz::beschaedigteSprachTabelleGemeldet()
{
    const QString datei = QDir(m_ordner.path()).filePath(QStringLiteral("SPRACH_TABELLE.FRA"));
    // The scope guard removes the damaged table when the test ends, a failing check included, so
    // later tests start without it.
    const auto entferne = qScopeGuard([&] { QFile::remove(datei); });
    QStringList zeilen = SprachTabelle::geliefert(2);
    // Dropping the line at index 300 moves every later line up by one.
    zeilen.removeAt(300);
    // Joined and ended with CRLF and encoded by AchtBitText before it is written.
    schreibeDatei(datei, AchtBitText::kodiere(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    schreibeDatei(QDir(m_ordner.path()).filePath(QStringLiteral("FCONFIG.DAT")), "2\r\n");
    QString text;
    // Set up before starte, since the message appears during the start itself; the last entry of
    // stapel is the window in front.
    DialogPruefer pruefer([&](QDialog& dialog, QStringList& fehler) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            text = box->text();
        const QList<quint64> stapel = EigenerBildschirm::stapel();
        if (stapel.isEmpty() || stapel.last() != dialog.winId())
            fehler << QStringLiteral("the message is not in front");
        if (!QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()))
            fehler << QStringLiteral("the message runs off the screen");
        bildschirmfoto(QStringLiteral("sprachtabelle_beschaedigt.png"));
    });
    TSFSchuetzen* f = starte();
    QVERIFY(pruefer.gesehen);
    QVERIFY2(pruefer.fehler.isEmpty(), qPrintable(pruefer.fehler.join(QStringLiteral("; "))));
    QVERIFY2(text.startsWith(QStringLiteral("La table des langues"))
                 && text.contains(QStringLiteral("SPRACH_TABELLE.FRA, Zeile")),
             qPrintable(text));
    // After the message the window still shows the French text for its name label.
    QCOMPARE(control<QLabel>(f, "LabelName")->text(), QStringLiteral("Nom"));
}

void TstArbeitsplatz::vereineInJederSprache_data()
{
    // The language code and the suffix of the screenshots' file names.
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("kuerzel");
    QTest::newRow("Deutsch") << 1 << QStringLiteral("de");
    QTest::newRow("Französisch") << 2 << QStringLiteral("fr");
    QTest::newRow("Italienisch") << 3 << QStringLiteral("it");
}

void TstArbeitsplatz::vereineInJederSprache()
{
    // The main window with all five competitions of a shooter and the clubs
    // window, in the festival's language, kept as pictures to look at; the
    // clubs window stands on the screen and has its title in that language.
    QFETCH(int, sprache);
    QFETCH(QString, kuerzel);
    // The delivered tables in the festival's folder, as the first start puts them there.
    const QDir fest(m_ordner.path());
    const QString tabelle = fest.filePath(SprachTabelle::dateiName(sprache));
    // QFile::copy fails if the target already exists, so the guard below removes the copy after
    // each row.
    QVERIFY(QFile::copy(QStringLiteral(DATEN_ORDNER "/") + SprachTabelle::dateiName(sprache), tabelle));
    const auto entferne = qScopeGuard([&tabelle] { QFile::remove(tabelle); });
    // The file holds the row's number, e.g. 3 followed by CRLF for Italian.
    schreibeDatei(fest.filePath(QStringLiteral("FCONFIG.DAT")), QByteArray::number(sprache) + "\r\n");
    TSFSchuetzen* f = starte();
    tippeSchuetze(f, QStringLiteral("Anna"));
    for (int nr = 2; nr <= 5; ++nr)
        tickeStich(f, nr);
    EigenerBildschirm::warteAufFensterManager();
    bildschirmfoto(QStringLiteral("hauptfenster_fuenf_stiche_%1.png").arg(kuerzel));
    // On the real screen every caption of every window fits its control.
    const QStringList zuGross = abgeschnittenInAllenFenstern();
    QVERIFY2(zuGross.isEmpty(), qPrintable(zuGross.join(QLatin1Char('\n'))));

    QTest::mouseClick(control<QPushButton>(f, "ButtonVereine"), Qt::LeftButton);
    auto* vereine = f->findChild<QWidget*>(QStringLiteral("TSFVereine"));
    QVERIFY(vereine);
    QTRY_VERIFY(vereine->isVisible());
    vereine->activateWindow();
    EigenerBildschirm::warteAufFensterManager();
    bildschirmfoto(QStringLiteral("vereine_%1.png").arg(kuerzel));
    // The title must equal the delivered table's entry at index 468 for the same language.
    QCOMPARE(vereine->windowTitle(), SprachTabelle::geliefert(sprache).at(468));
    QVERIFY(f->screen()->availableGeometry().contains(vereine->frameGeometry()));
    // Where the screen has room, the whole mask shows, as without a scroll area.
    const auto* rollMaske = vereine->findChild<QScrollArea*>(QStringLiteral("RollMaske"));
    QVERIFY(rollMaske);
    // A viewport as large as its widget means the mask needs no scrolling.
    QCOMPARE(rollMaske->viewport()->size(), rollMaske->widget()->size());
    vereine->close();
}

// Each row names a window by object name and the controls that must be reachable in it; the names
// are used as they stand.
void TstArbeitsplatz::fensterPassenAufDenBildschirm_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::newRow("Listen Anzeige") << QStringLiteral("TListDisplay") << QStringList{"BitBtn1", "BitBtn2"};
    QTest::newRow("Vereine") << QStringLiteral("TSFVereine")
                             << QStringList{"ButtonSpeichern", "ButtonLoeschen", "ButtonOPCSV", "ButtonListenArt",
                                            "DBGridSF"};
    QTest::newRow("Anmeldungen") << QStringLiteral("TSFAnmeldungen")
                                 << QStringList{"ButtonVereinUebernehmen", "ButtonAlleUebernehmen", "ListeAbgelehnt"};
    QTest::newRow("Gruppen") << QStringLiteral("TSFGruppen")
                             << QStringList{"ButtonSpeichern", "ButtonLoeschen", "ButtonNeuRechnen",
                                            "DBGridMitglieder"};
    QTest::newRow("Einstellungen") << QStringLiteral("TFSEinstellungen")
                                   << QStringList{"ButtonSprache", "ButtonDruckerEinrichten", "RadioFS"};
    QTest::newRow("Suchabfrage") << QStringLiteral("TSFSuchen")
                                 << QStringList{"ButtonStarten", "DBGridAbfragen", "BUttonLoeschen", "ButtonLeeren"};
}

// Each window of the desk on the laptop's screen with its task bar: its
// frame on the screen's free area, and every button the operator needs there
// or scrolled to.
void TstArbeitsplatz::fensterPassenAufDenBildschirm()
{
    QFETCH(QString, fenster);
    QFETCH(QStringList, knoepfe);
    // While leiste lives, the screen keeps 48 pixels for a task bar, so the free area of the 1366
    // x 768 screen is 1366 x 720.
    const Taskleiste leiste(48);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, laptop.width(), laptop.height() - 48));
    TSFSchuetzen* f = starte();
    QWidget* w = nullptr;
    if (fenster == u"TListDisplay") {
        w = zeigeRangliste();
    } else {
        const bool anmeldungen = fenster == u"TSFAnmeldungen";
        // The groups window opens from competition 1's window, clubs and registrations from the
        // main window's ButtonVereine, settings from ButtonEinstellungen, and anything else, here
        // the search window, from ButtonSuchen.
        QPushButton* oeffner = fenster == u"TSFGruppen" ? control<QPushButton>(stich(f, 1), "ButtonGruppen")
                               : fenster == u"TSFVereine" || anmeldungen ? control<QPushButton>(f, "ButtonVereine")
                               : fenster == u"TFSEinstellungen" ? control<QPushButton>(f, "ButtonEinstellungen")
                                                                : control<QPushButton>(f, "ButtonSuchen");
        QTest::mouseClick(oeffner, Qt::LeftButton);
        // The registrations are opened from the clubs window.
        if (anmeldungen)
            QTest::mouseClick(control<QPushButton>(f->findChild<QWidget*>(QStringLiteral("TSFVereine")),
                                                   "ButtonAnmeldungen"),
                              Qt::LeftButton);
        // Looked up by the row's object name among the main window's children; a window not found
        // fails the row.
        w = f->findChild<QWidget*>(fenster);
        QVERIFY(w);
        // Waits until the window is exposed and then for the window manager, so the frame read
        // below is final.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        EigenerBildschirm::warteAufFensterManager();
    }
    const QRect platz = w->screen()->availableGeometry();
    const QRect rahmen = w->frameGeometry();
    QVERIFY2(platz.contains(rahmen), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                     .arg(fenster)
                                                     .arg(rahmen.x())
                                                     .arg(rahmen.y())
                                                     .arg(rahmen.width())
                                                     .arg(rahmen.height())));
    // Each listed control must lie in the free area or be reachable by scrolling, as erreichbar
    // judges.
    for (const QString& knopf : knoepfe)
        QVERIFY2(erreichbar(control<QWidget>(w, knopf.toLatin1().constData()), platz), qPrintable(knopf));
    // Screenshots only for these three windows, named after the lowercased object name, e.g.
    // tsfvereine_mit_taskleiste.png.
    if (fenster == u"TSFVereine" || fenster == u"TListDisplay" || fenster == u"TSFAnmeldungen")
        bildschirmfoto(fenster.toLower() + QStringLiteral("_mit_taskleiste.png"));
    w->close();
}

int main(int argc, char* argv[])
{
    // bildschirm is built before app and so destroyed after it; initTestCase then finds the laptop
    // size as the primary screen.
    EigenerBildschirm bildschirm(laptop);
    QApplication app(argc, argv);
    TstArbeitsplatz test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_arbeitsplatz.moc"
