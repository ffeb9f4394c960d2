// "Alle neu speichern": every shooter saved again in batches of one
// transaction each, without windows; in the ISSF mode through the mask and
// its competition window.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFWettkampf.h"

#include "db/DatabaseError.h"
#include "db/SqlQuery.h"
#include "kern/SchuetzenNeuRechnung.h"
#include "ui/AufgeschobeneMeldungen.h"
#include "ui/Dialoge.h"
#include "ui/SeitenGridModell.h"

#include <QLineEdit>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

void TSFSchuetzen::AlleNeuSpeichern()
{
    if (!DarfEingabeErsetzen())
        return;
    const QString vorherNr = m_geladeneNr;
    const QString vorherName = feld("SchuetzeName")->text();
    const QString vorherVorname = feld("SchuetzeVorname")->text();
    m_unbekannteVereine.clear();
    // The first error ends the run: the same message would follow for every shooter.
    fuehreAus([this] {
        if (m_optionen.issfModus) {
            // Every shooter passes through the mask.
            SchuetzenListeAlfabetisch();
            // The pass goes by row from the list's first, wherever the list was scrolled.
            m_listenModell->zeigeAnfang();
            RechneInStapeln({m_listenModell->zaehleZeilen(),
                             [this](int) { m_listenModell->vergissSeiten(); },
                             [this](int zeile) {
                                 LadeZeileInMaske(zeile);
                                 return SchuetzeSpeichern(false);
                             },
                             [this] {
                                 return QStringList{schuetzeNr(), feld("SchuetzeName")->text(),
                                                    feld("SchuetzeVorname")->text()}
                                     .join(QLatin1Char(' '));
                             }});
            return;
        }
        SchuetzenNeuRechnung neu(m_datenbank, m_optionen, m_format, m_sprache);
        const QStringList nummern = neu.nummern();
        QHash<QString, GespeicherterSchuetze> stapel;
        const GespeicherterSchuetze* jetzt = nullptr;
        RechneInStapeln({int(nummern.size()),
                         [&](int anfang) {
                             // His record as this batch's snapshot has it, never an earlier one.
                             stapel.clear();
                             for (const GespeicherterSchuetze& s : neu.lese(nummern.mid(anfang, neuRechnungsStapel)))
                                 stapel.insert(s.nr, s);
                         },
                         [&](int index) {
                             const auto gefunden = stapel.constFind(nummern.at(index));
                             // A shooter deleted at another desk since the list was read.
                             if (gefunden == stapel.cend())
                                 return true;
                             jetzt = &*gefunden;
                             const SchuetzenNeuRechnungsErgebnis ergebnis = neu.rechne(
                                 *gefunden, regeln(), gespeicherteResultate(), gespeicherteSchuesse());
                             if (ergebnis.vereinFehlt)
                                 m_unbekannteVereine.append(gefunden->nr);
                             if (!ergebnis.ablehnung)
                                 return true;
                             Dialoge::aktuell().fehler(*ergebnis.ablehnung);
                             return false;
                         },
                         [&] {
                             return jetzt ? QStringList{jetzt->nr, jetzt->eingabe.name, jetzt->eingabe.vorname}.join(
                                                QLatin1Char(' '))
                                          : QString();
                         }});
    });
    // The desk as it was: the competition chosen, the list from its start, the
    // shooter shown before (his windows and stored version as a load gives
    // them), else an empty mask.
    KonfiguriereGewaehltenWettkampf();
    SchuetzenListeAlfabetisch();
    GeheZuSchuetze(vorherName, vorherVorname);
    if (!vorherNr.isEmpty() && SchuetzeInZeile(aktuelleZeile(), vorherNr))
        fuehreAus([this] { LadeZeileInMaske(aktuelleZeile()); });
    else
        Leeren();
    MeldeUnbekannteVereine();
}

void TSFSchuetzen::RechneInStapeln(const StapelArbeit& arbeit)
{
    // Cancelling is safe between batches: each is committed whole.
    QProgressDialog fortschritt(m_sprache.text(789, QStringLiteral("Alle Schützen werden neu gerechnet …")),
                                m_sprache.text(790, QStringLiteral("Abbrechen")), 0, arbeit.anzahl, this);
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(500);
    // A desk that saved a shooter since the batch began makes his save
    // conflict: the batch ends before him and a new one takes him again.
    constexpr int versucheJeSchuetze = 20;
    int versuche = 0;
    int konfliktZeile = -1;
    for (int anfang = 0; anfang < arbeit.anzahl && !fortschritt.wasCanceled();) {
        // A batch's messages come after its commit, as the F5's do.
        AufgeschobeneMeldungen meldungen;
        TransactionScope transaktion(m_datenbank);
        m_alleNeu = true;
        m_regelnDesVorgangs.emplace(m_datenbank);
        m_schuesseDesVorgangs.emplace(m_datenbank);
        m_resultateDesVorgangs.emplace(m_datenbank);
        const auto laufEnde = qScopeGuard([this] {
            m_alleNeu = false;
            m_regelnDesVorgangs.reset();
            m_schuesseDesVorgangs.reset();
            m_resultateDesVorgangs.reset();
        });
        int zeile = anfang;
        try {
            arbeit.stapelBeginn(anfang);
            for (; zeile < std::min(arbeit.anzahl, anfang + neuRechnungsStapel); ++zeile) {
                // A shooter whose save is refused, by a rule or by the
                // database, is left as he was; those before him stay saved.
                SavepointScope schuetze(m_datenbank);
                if (!arbeit.schuetze(zeile)) {
                    schuetze.rollback();
                    // What was read of him before is no longer stored.
                    m_resultateDesVorgangs->vergiss();
                    m_schuesseDesVorgangs->vergiss();
                }
            }
        } catch (const DatabaseError& fehler) {
            transaktion.commit();
            versuche = zeile == konfliktZeile ? versuche + 1 : 1;
            konfliktZeile = zeile;
            if (fehler.istSperrKonflikt() && versuche < versucheJeSchuetze) {
                anfang = zeile;
                QThread::msleep(50 * versuche);
                continue;
            }
            throw DatabaseError(arbeit.wer() + QStringLiteral(": ") + fehler.message(), fehler.statement(),
                                fehler.code(), fehler.spalte());
        } catch (...) {
            transaktion.commit();
            throw;
        }
        transaktion.commit();
        anfang = zeile;
        fortschritt.setLabelText(m_sprache.text(791, QStringLiteral("%1 von %2 Schützen neu gerechnet"))
                                     .arg(QString::number(anfang), QString::number(arbeit.anzahl)));
        fortschritt.setValue(anfang);
    }
}

void TSFSchuetzen::MeldeUnbekannteVereine()
{
    if (m_unbekannteVereine.isEmpty())
        return;
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT Nr, Name, Vorname, VereinOrt, VereinName FROM SFSchuetzen WHERE Nr = ?"));
    QStringList zeilen;
    for (const QString& nr : std::as_const(m_unbekannteVereine)) {
        query.bind({nr});
        query.open();
        if (query.next())
            zeilen << QStringList{nr, query.value(1).toString(), query.value(2).toString(), QStringLiteral("–"),
                                  query.value(3).toString(), query.value(4).toString()}
                          .join(QLatin1Char(' '));
    }
    m_unbekannteVereine.clear();
    Dialoge::aktuell().information(
        m_sprache.text(800, QStringLiteral("Diese Vereine fehlen in der Vereinsliste; die Schützen behalten ihren "
                                           "gespeicherten Verein:"))
        + QLatin1Char('\n') + zeilen.join(QLatin1Char('\n')));
}

