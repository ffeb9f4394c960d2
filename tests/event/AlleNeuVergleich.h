#pragma once

// "Alle neu speichern" computes every computed column of every table as an F5
// of each double of each shooter does, from values wiped before each: the
// festival as its demo created it comes back both ways.
#include "DemoFestHilfen.h"
#include "TabellenAbzug.h"

#include "registrierung/TSFSchuetzen.h"
#include "resultate/ErgebnisFenster.h"
#include "resultate/TSFStich.h"
#include "resultate/TSFWettkampf.h"
#include "start/VovaziduraradStart.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace DemoFestTest {

// The desk refuses to save a shooter whose club the list lacks (the demo's
// imported one); he is left as he is.
inline const QString bekannterVerein = QStringLiteral(
    "EXISTS (SELECT 1 FROM SFVereine v WHERE v.VereinOrt = SFSchuetzen.VereinOrt "
    "AND v.VereinName = SFSchuetzen.VereinName)");

// Every column a save computes rather than takes from the operator (the
// award's kind is his choice between card, wreath and gift; the groups' deep
// shots are the groups window's recompute).
inline void verwischeBerechnetes(Database& db)
{
    db.execute(QStringLiteral("UPDATE SFSchuetzen SET GesamtResultat = 0, TotalDoppel = 0, TotalMunition = 0, "
                              "Alterskat = '' WHERE ")
               + bekannterVerein);
    db.execute(QStringLiteral("UPDATE Resultate r SET Auszahlung = 0, AuszeichnungStufe = 0 "
                              "WHERE EXISTS (SELECT 1 FROM SFSchuetzen WHERE Nr = r.SchuetzeNr AND ")
               + bekannterVerein + QStringLiteral(")"));
    db.execute(QStringLiteral("UPDATE Gruppen SET ResultatG = 0, EinzelresultateG = ''"));
}

// Each double of a result window saved by F5, the first last.
inline void speichereJedesDoppel(TSFSchuetzen& fenster, ErgebnisFenster* stich)
{
    if (!stich || stich->isHidden())
        return;
    const int anzahl = stich->findChild<QTableWidget*>(QStringLiteral("DBGridSF4"))->rowCount();
    for (int zeile = anzahl; zeile >= 1; --zeile) {
        stich->WaehleDoppel(zeile);
        fenster.ButtonSpeichernClick();
    }
}

inline void alleNeuWieEinzeln(Demo& demo)
{
    Database& db = demo.db();
    const QMap<QString, QByteArray> erstellt = tabellenAbzug(db);
    const auto anders = [&] {
        const QMap<QString, QByteArray> jetzt = tabellenAbzug(db);
        QStringList tabellen;
        for (auto it = erstellt.cbegin(); it != erstellt.cend(); ++it)
            if (jetzt.value(it.key()) != it.value())
                tabellen << it.key();
        return tabellen.join(QLatin1Char(' '));
    };
    const std::unique_ptr<TSFSchuetzen> fenster = starteVovazidurarad(demo.ordner());
    QVERIFY(fenster);

    verwischeBerechnetes(db);
    QVERIFY(!anders().isEmpty());
    for (const QString& nr : demo.spalte(QStringLiteral("SELECT Nr FROM SFSchuetzen WHERE ") + bekannterVerein)) {
        fenster->findChild<QLineEdit*>(QStringLiteral("SchuetzeNr"))->setText(nr);
        fenster->SucheSchuetzeMitNr();
        fenster->ButtonSpeichernClick();
        for (int stichNr = 1; stichNr <= TSFSchuetzen::anzahlStichFenster; ++stichNr)
            speichereJedesDoppel(*fenster, fenster->stichFenster(stichNr));
        // ISSF: the one window, for each competition of the box in turn.
        if (auto* box = fenster->findChild<QComboBox*>(QStringLiteral("WettkampfName")); !box->isHidden())
            for (int wettkampf = 0; wettkampf < box->count(); ++wettkampf) {
                box->setCurrentIndex(wettkampf);
                speichereJedesDoppel(*fenster, fenster->wettkampf());
            }
    }
    QVERIFY2(demo.dialoge().fehlerTexte.isEmpty(), qPrintable(demo.dialoge().fehlerTexte.join('\n')));
    QCOMPARE(anders(), QString());

    verwischeBerechnetes(db);
    fenster->AlleNeuSpeichern();
    QVERIFY2(demo.dialoge().fehlerTexte.isEmpty(), qPrintable(demo.dialoge().fehlerTexte.join('\n')));
    QCOMPARE(anders(), QString());
    fenster->close();
}

// A recompute of a festival that is as it was computed writes no result row.
inline void alleNeuOhneAenderungOhneSchreiben(Demo& demo)
{
    Database& db = demo.db();
    const QMap<QString, QByteArray> erstellt = tabellenAbzug(db);
    const std::unique_ptr<TSFSchuetzen> fenster = starteVovazidurarad(demo.ordner());
    QVERIFY(fenster);
    QList<Database::Statement> anweisungen;
    fenster->datenbank().setRecording(&anweisungen);
    fenster->AlleNeuSpeichern();
    fenster->datenbank().setRecording(nullptr);
    QVERIFY(!anweisungen.isEmpty());
    QVERIFY2(demo.dialoge().fehlerTexte.isEmpty(), qPrintable(demo.dialoge().fehlerTexte.join('\n')));
    QStringList schreibend;
    for (const Database::Statement& anweisung : std::as_const(anweisungen))
        if (anweisung.sql.contains(QLatin1String("INTO Resultate")) || anweisung.sql.contains(QLatin1String("UPDATE Resultate")))
            schreibend << anweisung.sql.left(60) + QStringLiteral(" | ") + QVariant(anweisung.values).toStringList().join(QLatin1Char(','));
    QVERIFY2(schreibend.isEmpty(), qPrintable(schreibend.mid(0, 5).join(QLatin1Char('\n'))));
    QVERIFY(tabellenAbzug(db) == erstellt);
    fenster->close();
}

} // namespace DemoFestTest
