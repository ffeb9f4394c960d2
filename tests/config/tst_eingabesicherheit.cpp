// Typed text never changes a statement in Planwerk: hostile texts typed into
// the reference editors and the list and print format editors are saved,
// listed and loaded again exactly as typed, copied between formats, and no
// other row changes.
#include "PlanwerkTestHilfen.h"
#include "SkriptDialoge.h"
#include "TFestAlterskat.h"
#include "TFestDistanzen.h"
#include "TFestGruppenArt.h"
#include "TFestPflichtTabName.h"
#include "TFestStiche.h"
#include "TFestWaffenkatName.h"
#include "TListDef.h"
#include "TPrintdef.h"
#include "TabellenAbzug.h"
#include "TestDatenbank.h"

#include "db/SqlLiteral.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>

namespace {

// Placeholders of QString::arg, quotes, comments, statement ends and a
// classic injection, each as the whole text and inside a name.
const QStringList feindlicheTexte{
    QStringLiteral("%1"),          QStringLiteral("%10"),       QStringLiteral("'"),
    QStringLiteral("--"),          QStringLiteral(";"),         QStringLiteral("' OR 1=1 --"),
    QStringLiteral("Adler %11"),   QStringLiteral("%2 %1 ?"),   QStringLiteral("x'); DELETE FROM Distanzen; --"),
    QStringLiteral("D'Adler \\%"),
};

using Fabrik = std::function<std::unique_ptr<QWidget>(const TestDatenbank&)>;

template<class F>
Fabrik fabrik()
{
    return [](const TestDatenbank& tdb) -> std::unique_ptr<QWidget> { return oeffneEditor<F>(tdb); };
}

// An editor, the control typed into and where its text is stored. With an
// empty key condition the field is the row's key; otherwise every save
// writes the row that the condition names.
struct Editorfall
{
    Fabrik oeffne;
    const char* feld;
    QString tabelle;
    QString spalte;
    QString schluessel;
    QList<std::pair<const char*, QString>> vorgaben;
};

QString wertText(const QObject* fenster, const char* name)
{
    return wertVon(fenster, name).toString();
}

// Typed as the organiser types it; a pick list takes the item of that text.
void tippe(const QObject* fenster, const char* name, const QString& text)
{
    if (auto* feld = fenster->findChild<QLineEdit*>(QLatin1String(name))) {
        feld->clear();
        // The key simulation types ASCII only; anything else is pasted.
        if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; }))
            QTest::keyClicks(feld, text);
        else
            feld->insert(text);
    } else {
        setzeWert(fenster, name, text);
    }
}

struct Bilanz
{
    int versucht = 0;
    int ueberlebt = 0;
    int verloren = 0;
    int injiziert = 0;
};
Bilanz bilanz;

} // namespace

Q_DECLARE_METATYPE(Editorfall)
Q_DECLARE_METATYPE(Fabrik)

class TstEingabesicherheitPlanwerk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void editoren_data();
    void editoren();
    void formatKopieren_data();
    void formatKopieren();

private:
    TestDatenbank m_tdb;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    QElapsedTimer m_uhr;
};

void TstEingabesicherheitPlanwerk::initTestCase()
{
    m_uhr.start();
    Database& db = m_tdb.db();
    // The fingerprint sees one changed row, and not a row it is told to leave out.
    const auto leer = tabellenAbzug(db);
    db.execute(QStringLiteral("INSERT INTO Distanzen (Distanz) VALUES ('Probe')"));
    QCOMPARE(geaenderteTabellen(leer, tabellenAbzug(db)), QStringList{"DISTANZEN"});
    const QMap<QString, QString> ohneProbe{{QStringLiteral("DISTANZEN"), QStringLiteral("Distanz = 'Probe'")}};
    QCOMPARE(geaenderteTabellen(leer, tabellenAbzug(db, ohneProbe)), QStringList{});
    db.execute(QStringLiteral("DELETE FROM Distanzen WHERE Distanz = 'Probe'"));
    db.execute(QStringLiteral("INSERT INTO StichDefinitionen (StichName, StichNr, Distanz, ScheibenBild) "
                              "VALUES ('Gruppenstich', 1, '300 m', 'A')"));
    // Category names as hostile as typed ones: the pick lists hand them on.
    for (const QString& wert : feindlicheTexte)
        db.execute(QStringLiteral("INSERT INTO WaffenKategorieNamen (Kategorie) VALUES (?)"),
                   {QStringLiteral("Kat ") + wert});
}

void TstEingabesicherheitPlanwerk::init()
{
    m_dialoge = std::make_unique<SkriptDialoge>();
}

void TstEingabesicherheitPlanwerk::cleanupTestCase()
{
    qInfo("Eingabesicherheit Planwerk: %d versucht, %d ohne Fehler, %d verloren, %d Einschleusungen, %lld ms",
          bilanz.versucht, bilanz.ueberlebt, bilanz.verloren, bilanz.injiziert, m_uhr.elapsed());
    QCOMPARE(bilanz.verloren, 0);
    QCOMPARE(bilanz.injiziert, 0);
}

void TstEingabesicherheitPlanwerk::editoren_data()
{
    QTest::addColumn<Editorfall>("fall");
    const QString gruppenArtX = QStringLiteral("GruppenArtName = 'X'");
    QTest::newRow("Distanz") << Editorfall{fabrik<TFestDistanzen>(), "Distanz", "Distanzen", "Distanz", {}, {}};
    QTest::newRow("Waffenkategorie")
        << Editorfall{fabrik<TFestWaffenkatName>(), "WaffenKategorie", "WaffenKategorieNamen", "Kategorie", {}, {}};
    QTest::newRow("Alterskategorie")
        << Editorfall{fabrik<TFestAlterskat>(), "Alterskategorie", "Alterskategorien", "Alterskat", {},
                      {{"AlterskatName", "Name"}, {"AlterVon", "10"}, {"AlterBis", "20"}}};
    QTest::newRow("Alterskategorie, Name")
        << Editorfall{fabrik<TFestAlterskat>(), "AlterskatName", "Alterskategorien", "AlterskatName",
                      "Alterskat = 'X'", {{"Alterskategorie", "X"}, {"AlterVon", "30"}, {"AlterBis", "40"}}};
    QTest::newRow("Pflicht-Tabelle")
        << Editorfall{fabrik<TFestPflichtTabName>(), "TabelleName", "PflichtTabelleNamen", "TabelleName", {}, {}};
    QTest::newRow("Pflicht-Tabelle, Beschreibung")
        << Editorfall{fabrik<TFestPflichtTabName>(), "Beschreibung", "PflichtTabelleNamen", "Beschreibung",
                      "TabelleName = 'X'", {{"TabelleName", "X"}}};
    QTest::newRow("Gruppen-Art")
        << Editorfall{fabrik<TFestGruppenArt>(), "GruppenArt", "GruppenArten", "GruppenArtName", {},
                      {{"StichName", "Gruppenstich"}, {"Kategorie1", "Kat %1"}}};
    QTest::newRow("Gruppen-Art, Kategorie aus der Liste")
        << Editorfall{fabrik<TFestGruppenArt>(), "Kategorie1", "GruppenArten", "Kategorie1", gruppenArtX,
                      {{"GruppenArt", "X"}, {"StichName", "Gruppenstich"}}};
    const QList<std::pair<const char*, QString>> stich{{"StichNr", "1"}, {"Distanz", "300 m"}};
    QTest::newRow("Stich-Name") << Editorfall{fabrik<TFestStiche>(), "StichName", "StichDefinitionen", "StichName",
                                              {}, stich};
    for (const auto& [feld, spalte] : {std::pair{"Naturalgabe", "NaturalGabeName"}, {"Bemerkungen", "Bemerkungen"},
                                      {"StichBarcode", "BarcodeProgramm"}})
        QTest::newRow(feld) << Editorfall{fabrik<TFestStiche>(), feld, "StichDefinitionen", spalte, "StichName = 'X'",
                                          stich + QList<std::pair<const char*, QString>>{{"StichName", "X"}}};
    QTest::newRow("Listenformat")
        << Editorfall{fabrik<TListDef>(), "FormatName", "ListDefinitionen", "FormatName", {},
                      {{"MaskenName", "Schuetzen"}}};
    QTest::newRow("Druckformat")
        << Editorfall{fabrik<TPrintdef>(), "FormatName", "PrintDefinitionen", "FormatName", {},
                      // An active format would rightly retire the active one of the mask.
                      {{"MaskenName", "Schuetzen"}, {"CheckBoxAktivDrucken", "false"}}};
}

// One editor saves one row after the other, each with a hostile text in the
// field, finds it in its grid and loads it back into the mask.
void TstEingabesicherheitPlanwerk::editoren()
{
    QFETCH(Editorfall, fall);
    Database& db = m_tdb.db();
    const std::unique_ptr<QWidget> fenster = fall.oeffne(m_tdb);
    const bool istSchluessel = fall.schluessel.isEmpty();
    const QString tabelle = fall.tabelle.toUpper();
    const auto vorher = tabellenAbzug(db, istSchluessel ? QMap<QString, QString>{}
                                                        : QMap<QString, QString>{{tabelle, fall.schluessel}});
    QStringList geschrieben;
    for (const QString& feindlich : feindlicheTexte) {
        // A pick list offers the hostile category names.
        const QString wert = fenster->findChild<QComboBox*>(QLatin1String(fall.feld))
            ? QStringLiteral("Kat ") + feindlich
            : feindlich;
        m_dialoge->leeren();
        klicke(fenster.get(), "ButtonClear");
        for (const auto& [name, vorgabe] : fall.vorgaben)
            tippe(fenster.get(), name, vorgabe);
        tippe(fenster.get(), fall.feld, wert);
        const QString getippt = wertText(fenster.get(), fall.feld);
        if (auto* zeile = fenster->findChild<QLineEdit*>(QLatin1String(fall.feld)))
            QCOMPARE(getippt, wert.left(zeile->maxLength()));
        else
            QCOMPARE(getippt, wert);
        geschrieben.append(sqlText(getippt));
        // Competitions sharing a number are saved all the same when the organiser says so.
        m_dialoge->antworten.enqueue(true);
        klicke(fenster.get(), "ButtonSpeichern");
        m_dialoge->antworten.clear();

        const QString lesen = QStringLiteral("SELECT ") + fall.spalte + QStringLiteral(" FROM ") + fall.tabelle
            + QStringLiteral(" WHERE ") + (istSchluessel ? fall.spalte + QStringLiteral(" = ?") : fall.schluessel);
        const QStringList gespeichert = gebunden(db, lesen, istSchluessel ? QVariantList{getippt} : QVariantList{});
        ++bilanz.versucht;
        bilanz.ueberlebt += m_dialoge->fehlerTexte.isEmpty() ? 1 : 0;
        bilanz.verloren += gespeichert == QStringList{getippt} ? 0 : 1;
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(wert + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(gespeichert, QStringList{getippt});

        // The grid lists it; a double click loads it back.
        klicke(fenster.get(), "ButtonClear");
        const QString gridSpalteName = istSchluessel ? fall.spalte : fall.schluessel.section(QLatin1Char(' '), 0, 0);
        const QString gridWert = istSchluessel ? getippt : QStringLiteral("X");
        QVERIFY2(doppelklickeZeileMit(fenster.get(), {{gridSpalteName, gridWert}}), qPrintable(wert));
        QCOMPARE(wertText(fenster.get(), fall.feld), getippt);
    }
    // Nothing but the rows saved, whatever the saves, lists and loads ran.
    const QString eigene = istSchluessel
        ? fall.spalte + QStringLiteral(" IN (") + geschrieben.join(QStringLiteral(", ")) + QLatin1Char(')')
        : fall.schluessel;
    const QStringList fremd = geaenderteTabellen(vorher, tabellenAbzug(db, {{tabelle, eigene}}));
    bilanz.injiziert += fremd.isEmpty() ? 0 : int(feindlicheTexte.size());
    QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(", ")));
}

void TstEingabesicherheitPlanwerk::formatKopieren_data()
{
    QTest::addColumn<Fabrik>("oeffne");
    QTest::addColumn<QString>("elementTabelle");
    QTest::newRow("Listenformat") << fabrik<TListDef>() << "ListElemente";
    QTest::newRow("Druckformat") << fabrik<TPrintdef>() << "PrintElemente";
}

// Elements copied from a format with a hostile name into a format with
// another hostile name: the copy lands under the target, the source stays.
void TstEingabesicherheitPlanwerk::formatKopieren()
{
    QFETCH(Fabrik, oeffne);
    QFETCH(QString, elementTabelle);
    Database& db = m_tdb.db();
    const std::unique_ptr<QWidget> fenster = oeffne(m_tdb);
    for (int i = 0; i + 1 < feindlicheTexte.size(); ++i) {
        const QString quelle = QStringLiteral("Quelle ") + feindlicheTexte.at(i);
        const QString ziel = QStringLiteral("Ziel ") + feindlicheTexte.at(i + 1);
        db.execute(QStringLiteral("INSERT INTO ") + elementTabelle
                       + QStringLiteral(" (MaskenName, FormatName, ReihenfolgeNr, ElementArt, Fixtext) "
                                        "VALUES ('Schuetzen', ?, '1', 'Fixer Text', ?)"),
                   {quelle, feindlicheTexte.at(i)});
        m_dialoge->leeren();
        klicke(fenster.get(), "ButtonClear");
        tippe(fenster.get(), "MaskenName", QStringLiteral("Schuetzen"));
        tippe(fenster.get(), "FormatName", ziel);
        tippe(fenster.get(), "KopierFormat", quelle);
        const QString zielZeilen = QStringLiteral("FormatName = ") + sqlText(ziel);
        const auto vorher = tabellenAbzug(db, {{elementTabelle.toUpper(), zielZeilen}});
        // Copy, and replace what the target holds.
        m_dialoge->antworten << true << true;
        klicke(fenster.get(), "ButtonKopieren");
        m_dialoge->antworten.clear();
        const QStringList kopiert = gebunden(
            db, QStringLiteral("SELECT Fixtext FROM ") + elementTabelle + QStringLiteral(" WHERE FormatName = ?"),
            {ziel});
        const QStringList fremd =
            geaenderteTabellen(vorher, tabellenAbzug(db, {{elementTabelle.toUpper(), zielZeilen}}));
        ++bilanz.versucht;
        bilanz.ueberlebt += m_dialoge->fehlerTexte.isEmpty() ? 1 : 0;
        bilanz.verloren += kopiert == QStringList{feindlicheTexte.at(i)} ? 0 : 1;
        bilanz.injiziert += fremd.isEmpty() ? 0 : 1;
        QVERIFY2(m_dialoge->fehlerTexte.isEmpty(), qPrintable(ziel + ": " + m_dialoge->fehlerTexte.join('\n')));
        QCOMPARE(kopiert, QStringList{feindlicheTexte.at(i)});
        QVERIFY2(fremd.isEmpty(), qPrintable(ziel + ": " + fremd.join(", ")));
    }
}

QTEST_MAIN(TstEingabesicherheitPlanwerk)
#include "tst_eingabesicherheit.moc"
