// Every window of both programs, in German, French and Italian with the
// delivered language tables, on a festival made for it and on the demo
// festival with a shooter of every competition loaded: no caption of a
// label, button, check box or radio button is wider than its control (a
// word-wrapped label no higher), whether placed by hand or by a layout,
// measured with the fonts the programs set up.
#include "PlanwerkHauptfenster.h"
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "SprachDateien.h"
#include "TextBreiten.h"

#include "../event/StichTestHilfen.h"
#include "start/DemoFest.h"
#include "start/VovaziduraradStart.h"

#include <QApplication>

#include <algorithm>

class TstTextBreiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void vovazidurarad_data();
    void vovazidurarad();
    void demoFest_data();
    void demoFest();
    void planwerk_data();
    void planwerk();
    void fensterDerDeskUebersetzt_data();
    void fensterDerDeskUebersetzt();
    void planwerkUebersetzt_data();
    void planwerkUebersetzt();
    void planwerkTitelUebersetzt_data();
    void planwerkTitelUebersetzt();

private:
    TestDatenbank m_db;
    SkriptDialoge m_dialoge;
};

void TstTextBreiten::initTestCase()
{
    kopiereSprachTabellen(m_db.ordner());
    leereStichFest(m_db.db());
    // Competitions that show every control of a result window: shots, doubles,
    // deep shot, payout, card, wreath and a gift.
    for (int nr = 1; nr <= 5; ++nr) {
        StichZeile stich{QStringLiteral("Stich %1").arg(nr), nr};
        stich.schuesseEingeben = nr % 2;
        stich.maxDoppel = nr <= 2 ? 3 : 1;
        stich.tiefschussObligatorisch = 1;
        stich.auszahlung = nr == 3;
        stich.gabe = 1;
        stich.gabeName = QStringLiteral("Zinnbecher");
        fuegeStichEin(m_db.db(), stich);
    }
}

void TstTextBreiten::vovazidurarad_data()
{
    QTest::addColumn<int>("sprache");
    QTest::newRow("Deutsch") << 1;
    QTest::newRow("Französisch") << 2;
    QTest::newRow("Italienisch") << 3;
}

void TstTextBreiten::vovazidurarad()
{
    QFETCH(int, sprache);
    auto fenster = starteFenster(m_db);
    fenster->sprache().LadeSprachTabelle(sprache);
    fenster->WechsleSprache();
    const QStringList zuGross = abgeschnittenInAllenFenstern();
    for (const QString& text : zuGross)
        qWarning().noquote() << text;
    QCOMPARE(zuGross.size(), 0);
}

void TstTextBreiten::demoFest_data()
{
    vovazidurarad_data();
}

void TstTextBreiten::demoFest()
{
    QFETCH(int, sprache);
    QTemporaryDir ordner;
    QVERIFY(DemoFest::erstelle(ordner.path()));
    kopiereSprachTabellen(ordner.path());
    auto fenster = starteVovazidurarad(ordner.path());
    QVERIFY(fenster);
    fenster->show();
    fenster->sprache().LadeSprachTabelle(sprache);
    fenster->WechsleSprache();
    // The shooter with the most competitions, his windows filled.
    Database db(QDir(ordner.path()).filePath(QStringLiteral("sf.fdb")));
    db.open();
    const QStringList nr = zeilenText(db, QStringLiteral("SELECT FIRST 1 SchuetzeNr FROM Resultate GROUP BY SchuetzeNr "
                                                         "ORDER BY COUNT(DISTINCT StichNr) DESC, SchuetzeNr"));
    QCOMPARE(nr.size(), 1);
    feld(fenster.get(), "SchuetzeNr")->setText(nr.first());
    fenster->SucheSchuetzeMitNr();
    QVERIFY(stich(fenster.get(), 1)->isVisible());
    const QStringList zuGross = abgeschnittenInAllenFenstern();
    for (const QString& text : zuGross)
        qWarning().noquote() << text;
    QCOMPARE(zuGross.size(), 0);
}

void TstTextBreiten::planwerk_data()
{
    vovazidurarad_data();
}

void TstTextBreiten::planwerk()
{
    QFETCH(int, sprache);
    PlanwerkHauptfenster hauptfenster(m_db.ordner());
    QVERIFY(hauptfenster.FormCreate());
    hauptfenster.show();
    hauptfenster.sprache().LadeSprachTabelle(sprache);
    hauptfenster.SetzeSprache();
    const QStringList zuGross = abgeschnittenInAllenFenstern();
    for (const QString& text : zuGross)
        qWarning().noquote() << text;
    QCOMPARE(zuGross.size(), 0);
}

namespace {

// The captions of the windows whose name begins so, as shown, by window and control; a
// window's own windows count by themselves.
QHash<QString, QString> beschriftungen(const QString& fensterAnfang)
{
    QHash<QString, QString> texte;
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->objectName().startsWith(fensterAnfang))
            continue;
        fenster->show();
        for (QWidget* control : fenster->findChildren<QWidget*>())
            if (control->window() == fenster && control->isVisibleTo(fenster) && textBedarf(control))
                texte.insert(fenster->objectName() + QLatin1Char('/') + control->objectName(),
                             control->property("text").toString());
    }
    return texte;
}

} // namespace

void TstTextBreiten::fensterDerDeskUebersetzt_data()
{
    QTest::addColumn<int>("sprache");
    QTest::newRow("Französisch") << 2;
    QTest::newRow("Italienisch") << 3;
}

void TstTextBreiten::fensterDerDeskUebersetzt()
{
    // Every caption of the result windows, the clubs, groups and query windows follows the
    // language: none stays as it reads in German, but for names and units.
    QFETCH(int, sprache);
    auto fenster = starteFenster(m_db);
    const QStringList fensterAnfaenge{QStringLiteral("TSFStich"), QStringLiteral("TSFVereine"),
                                      QStringLiteral("TSFGruppen"), QStringLiteral("TSFSuchen")};
    QHash<QString, QString> deutsch;
    for (const QString& anfang : fensterAnfaenge)
        deutsch.insert(beschriftungen(anfang));
    QVERIFY(deutsch.size() > 40);
    fenster->sprache().LadeSprachTabelle(sprache);
    fenster->WechsleSprache();
    const QSet<QString> gleichInAllenSprachen{QStringLiteral("Fr."), QStringLiteral("300 m"),
                                              QStringLiteral("Zinnbecher"), QStringLiteral("Mail"),
                                              QStringLiteral("Max."), QStringLiteral("Crit.")};
    QStringList deutschGeblieben;
    for (const QString& anfang : fensterAnfaenge) {
        const QHash<QString, QString> uebersetzt = beschriftungen(anfang);
        for (auto it = uebersetzt.cbegin(); it != uebersetzt.cend(); ++it)
            if (it.value() == deutsch.value(it.key()) && !gleichInAllenSprachen.contains(it.value()))
                deutschGeblieben << it.key() + QStringLiteral(" \"") + it.value() + QLatin1Char('"');
    }
    deutschGeblieben.sort();
    QCOMPARE(deutschGeblieben.join(QStringLiteral(", ")), QString());
}

void TstTextBreiten::planwerkUebersetzt_data()
{
    fensterDerDeskUebersetzt_data();
}

void TstTextBreiten::planwerkUebersetzt()
{
    // Every caption of Planwerk's windows follows the language, but for words
    // the language writes as German does (names, units, "Format") and the
    // dictionary windows, which stay German.
    QFETCH(int, sprache);
    PlanwerkHauptfenster hauptfenster(m_db.ordner());
    QVERIFY(hauptfenster.FormCreate());
    hauptfenster.show();
    const QHash<QString, QString> deutsch = beschriftungen(QString());
    QVERIFY(deutsch.size() > 300);
    hauptfenster.sprache().LadeSprachTabelle(sprache);
    hauptfenster.SetzeSprache();
    const QHash<QString, QString> uebersetzt = beschriftungen(QString());
    const QSet<QString> gleichInAllenSprachen{QStringLiteral("Fr."), QStringLiteral("Server"), QStringLiteral("Port")};
    const QSet<QString> gleichAufFranzoesisch{QStringLiteral("Format"), QStringLiteral("horizontal")};
    const QStringList nurDeutsch{QStringLiteral("TOstraTabelle/"), QStringLiteral("TOstraItem/")};
    QStringList deutschGeblieben;
    for (auto it = uebersetzt.cbegin(); it != uebersetzt.cend(); ++it) {
        const bool gleichesWort = gleichInAllenSprachen.contains(it.value())
            || (sprache == 2 && gleichAufFranzoesisch.contains(it.value()));
        const bool deutschesFenster = std::any_of(nurDeutsch.cbegin(), nurDeutsch.cend(), [&](const QString& fenster) {
            return it.key().startsWith(fenster);
        });
        if (it.value() == deutsch.value(it.key()) && !gleichesWort && !deutschesFenster)
            deutschGeblieben << it.key() + QStringLiteral(" \"") + it.value() + QLatin1Char('"');
    }
    deutschGeblieben.sort();
    QCOMPARE(deutschGeblieben.join(QStringLiteral(", ")), QString());
}

void TstTextBreiten::planwerkTitelUebersetzt_data()
{
    fensterDerDeskUebersetzt_data();
}

void TstTextBreiten::planwerkTitelUebersetzt()
{
    // The windows' titles follow the language too, but for those that name
    // both languages already and the German-only dictionary windows.
    QFETCH(int, sprache);
    PlanwerkHauptfenster hauptfenster(m_db.ordner());
    QVERIFY(hauptfenster.FormCreate());
    hauptfenster.show();
    const QSet<QString> zweisprachigOderDeutsch{
        QStringLiteral("TSFSchuetzen"),     QStringLiteral("TFSEinstellungen"), QStringLiteral("TFestDefinitionen"),
        QStringLiteral("TFestLeeren"),      QStringLiteral("TFestAllgEinst"),   QStringLiteral("TListDef"),
        QStringLiteral("TOstraTabelle"),    QStringLiteral("TOstraItem"),       QStringLiteral("TDruckbild")};
    QHash<QString, QString> deutsch;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (!fenster->objectName().isEmpty() && !zweisprachigOderDeutsch.contains(fenster->objectName()))
            deutsch.insert(fenster->objectName(), fenster->windowTitle());
    QVERIFY(deutsch.size() > 15);
    hauptfenster.sprache().LadeSprachTabelle(sprache);
    hauptfenster.SetzeSprache();
    QStringList deutschGeblieben;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (deutsch.contains(fenster->objectName()) && fenster->windowTitle() == deutsch.value(fenster->objectName()))
            deutschGeblieben << fenster->objectName() + QStringLiteral(" \"") + fenster->windowTitle() + QLatin1Char('"');
    deutschGeblieben.sort();
    QCOMPARE(deutschGeblieben.join(QStringLiteral(", ")), QString());
}

QTEST_MAIN(TstTextBreiten)
#include "tst_textbreiten.moc"
