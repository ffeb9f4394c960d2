/*
 * Turns one double's shown values into a bound Resultate row and writes only what the stored state
 * lacks. SpeichereDoppel builds the row with ResultatSpalten and compares it with the doubles
 * SchuetzenResultate holds for the shooter and competition. It then collects up to three kinds of
 * statements: the row itself, a distance and weapon update for the competition's other doubles,
 * and the single-shot statements from SchuetzenSchuesse. All of them go to the database as one
 * block. The resultate state is told what was written only once that block has run.
 */
#include "kern/DoppelSpeicher.h"

#include "db/AnweisungsBlock.h"
#include "db/Database.h"
#include "db/GleitkommaSpalte.h"
#include "db/SqlLiteral.h"
#include "kern/EinzelschussAnweisungen.h"
#include "kern/SchuetzenResultate.h"
#include "kern/SchuetzenSchuesse.h"
#include "regeln/Kranz.h"
#include "regeln/ZahlPruefung.h"
#include "text/Konverter.h"

#include <algorithm>

namespace {

// A value to be written as the database holds it already: a number written
// as text (in no more decimals than its column keeps) equals the number
// read; null equals only null.
bool gleicherWert(const QVariant& geschrieben, const QVariant& gespeichert)
{
    // A null on either side matches only a null on both, so a cleared value never passes as stored
    // and its row is written again.
    if (geschrieben.isNull() || gespeichert.isNull())
        return geschrieben.isNull() && gespeichert.isNull();
    // Two texts, such as a weapon name or an award code, compare exactly as texts.
    if (geschrieben.typeId() == QMetaType::QString && gespeichert.typeId() == QMetaType::QString)
        return geschrieben.toString() == gespeichert.toString();
    // Otherwise both sides must read as numbers: a written "87" and a stored 87.0 match, while a
    // text that is no number matches nothing, so the row is written.
    bool zahl = false;
    bool gespeicherteZahl = false;
    const double a = geschrieben.toDouble(&zahl);
    const double b = gespeichert.toDouble(&gespeicherteZahl);
    return zahl && gespeicherteZahl && a == b;
}

// The stored double holds these values already.
bool gespeichertWie(const QList<ResultatZeile>& doppel, int doppelNr, const QList<std::pair<QString, QVariant>>& zeile)
{
    // Finds the stored double by its number alone; SpeichereDoppel passes a list already limited
    // to one shooter and competition.
    const auto gespeichert = std::find_if(doppel.cbegin(), doppel.cend(), [&](const ResultatZeile& d) {
        return d.value(QStringLiteral("DoppelNr")).toInt() == doppelNr;
    });
    // A double not stored yet always needs its row written.
    if (gespeichert == doppel.cend())
        return false;
    // The key found the row; the other columns are compared.
    const QStringList schluessel{QStringLiteral("SchuetzeNr"), QStringLiteral("StichName"), QStringLiteral("DoppelNr")};
    return std::all_of(zeile.cbegin(), zeile.cend(), [&](const auto& spalte) {
        if (schluessel.contains(spalte.first))
            return true;
        // Stored columns are keyed in upper case, as GeschriebeneZeile keys them; a column absent
        // from the stored row counts as a difference.
        const auto wert = gespeichert->spalten.constFind(spalte.first.toUpper());
        return wert != gespeichert->spalten.cend() && gleicherWert(spalte.second, *wert);
    });
}

// Every other stored double has this distance and weapon already.
bool andereDoppelMitWaffe(const QList<ResultatZeile>& doppel, int doppelNr, const QString& distanz,
                          const QString& waffe)
{
    // The double being saved is skipped because its own row carries the weapon; an empty list
    // gives true, so no update is added.
    return std::all_of(doppel.cbegin(), doppel.cend(), [&](const ResultatZeile& d) {
        return d.value(QStringLiteral("DoppelNr")).toInt() == doppelNr
            || (d.value(QStringLiteral("Distanz")).toString() == distanz
                && d.value(QStringLiteral("WaffenName")).toString() == waffe);
    });
}

} // namespace

QString ZahlOderLeer(const QVariant& wert, int dezimalen)
{
    // A null shows empty; anything else goes through ZahlOderNull, e.g. 87 with one decimal shows
    // "87.0".
    return wert.isNull() ? QString() : ZahlOderNull(wert, dezimalen);
}

QString ZahlOderNull(const QVariant& wert, int dezimalen)
{
    // A null converts to 0 here, so with two decimals it shows "0.00".
    return QString::number(wert.toDouble(), 'f', dezimalen);
}

QString DoppelSpalten(const QStringList& zusatz, const QStringList& zusatzDezimal)
{
    // The first item already names four columns joined as one text; each decimal column goes
    // through gleitkommaSpalte instead of being listed by its plain name.
    QStringList spalten{QStringLiteral("DoppelNr, AuszeichnungArt, WaffenName, Tiefschuss")};
    spalten << zusatz;
    QStringList dezimal{QStringLiteral("Resultat"), QStringLiteral("Auszahlung"), QStringLiteral("AuszeichnungStufe"),
                        QStringLiteral("Limite1")};
    dezimal << zusatzDezimal;
    for (const QString& spalte : std::as_const(dezimal))
        spalten << gleitkommaSpalte(spalte);
    return spalten.join(QStringLiteral(", "));
}

QStringList StichZusatzSpalten()
{
    return {QStringLiteral("AK, AKGedruckt, AKSchicken, KASchicken, FS18FigTreffer, Wiederholungen, Nuller, Munition, "
                           "Distanz, StichNr, StichNrProgramm, SchuesseSortiert")};
}

QStringList StichZusatzDezimalSpalten()
{
    return {QStringLiteral("DoppelGeld")};
}

const QString& StichDoppelSpalten()
{
    // Built on first use and kept for the program's lifetime; the list depends on no input.
    static const QString spalten = DoppelSpalten(StichZusatzSpalten(), StichZusatzDezimalSpalten());
    return spalten;
}

QVariant GebundeneZahl(const QString& zahl)
{
    // Turns the "NULL" marker that ResultatTexte gives into a null value; any other text is bound
    // as it stands, e.g. "87".
    return zahl == QLatin1String("NULL") ? QVariant() : QVariant(zahl);
}

std::pair<QString, QString> ResultatTexte(const QString& resultat, const QString& tiefschuss, int stellen,
                                          const FormatEinstellungen& format)
{
    // With no result both come back null, so a deep shot typed without a result is not stored.
    if (resultat.isEmpty())
        return {QStringLiteral("NULL"), QStringLiteral("NULL")};
    const double wert = DezimalAusText(resultat, format);
    // With zero decimals the result is rounded by GerundetesResultat, otherwise written in
    // `stellen` decimals; the deep shot is read by ZahlAusText, not with the format.
    return {stellen == 0 ? sqlNumber(GerundetesResultat(wert)) : sqlNumber(wert, stellen),
            sqlNumber(ZahlAusText(tiefschuss))};
}

QString DezimalText(const QString& text, int stellen, const FormatEinstellungen& format)
{
    return sqlNumber(DezimalAusText(text, format), stellen);
}

QList<std::pair<QString, QVariant>> ResultatSpalten(const DoppelWerte& w, int dezimalen,
                                                    const FormatEinstellungen& format)
{
    const auto [resultat, tiefschuss] = ResultatTexte(w.resultat, w.tiefschuss, dezimalen, format);
    // Counts that are not strict integers, an empty text included, are stored as 0, and ticked
    // boxes as 1 or 0.
    const auto ganz = [](const QString& text) { return StrengeGanzzahl(text).value_or(0); };
    const auto janein = [](bool wert) { return wert ? 1 : 0; };
    return {
        {QStringLiteral("SchuetzeNr"), w.schuetzeNr},
        {QStringLiteral("StichName"), w.stichName},
        {QStringLiteral("DoppelNr"), w.doppelNr},
        {QStringLiteral("Distanz"), w.distanz},
        {QStringLiteral("WaffenName"), w.waffe},
        {QStringLiteral("StichNr"), w.stichNr},
        {QStringLiteral("StichNrProgramm"), 0},
        {QStringLiteral("Resultat"), GebundeneZahl(resultat)},
        {QStringLiteral("Tiefschuss"), GebundeneZahl(tiefschuss)},
        {QStringLiteral("SchuesseSortiert"), w.sortiert},
        {QStringLiteral("AK"), janein(w.karte)},
        {QStringLiteral("AKGedruckt"), janein(w.karteGedruckt)},
        {QStringLiteral("AKSchicken"), janein(w.karteSchicken)},
        {QStringLiteral("KASchicken"), janein(w.kranzSchicken)},
        {QStringLiteral("FS18FigTreffer"), janein(w.figTreffer)},
        {QStringLiteral("Wiederholungen"), ganz(w.wiederholungen)},
        {QStringLiteral("Nuller"), ganz(w.nuller)},
        {QStringLiteral("Auszahlung"), DezimalText(w.auszahlung, 2, format)},
        {QStringLiteral("AuszeichnungStufe"), DezimalText(w.stufenWert, 2, format)},
        {QStringLiteral("AuszeichnungArt"), w.code},
        {QStringLiteral("DoppelGeld"), sqlNumber(StrengeZahl(w.doppelGeld).value_or(0.0), 2)},
        {QStringLiteral("Munition"), ganz(w.munition)},
        {QStringLiteral("Limite1"), DezimalText(w.limite, 1, format)},
    };
}

QList<Database::Statement> ResultatAnweisung(const QList<ResultatZeile>& gespeichert, int doppelNr,
                                             const QList<std::pair<QString, QVariant>>& zeile)
{
    // Nothing is written when every non-key column matches the stored double.
    if (gespeichertWie(gespeichert, doppelNr, zeile))
        return {};
    QStringList spalten;
    QVariantList inhalte;
    for (const auto& [spalte, wert] : zeile) {
        spalten << spalte;
        inhalte << wert;
    }
    // The same statement for every double: bound values let the database prepare it once.
    return {{QStringLiteral("UPDATE OR INSERT INTO Resultate (%1) VALUES (%2)")
                 .arg(spalten.join(QStringLiteral(", ")),
                      QStringList(spalten.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
             inhalte}};
}

ResultatZeile GeschriebeneZeile(const QList<std::pair<QString, QVariant>>& zeile)
{
    ResultatZeile geschrieben;
    // Names go in upper case so that gespeichertWie finds them the way it finds rows read back.
    for (const auto& [spalte, wert] : zeile)
        geschrieben.spalten.insert(spalte.toUpper(), wert);
    return geschrieben;
}

QList<Database::Statement> SchussAnweisungen(SchuetzenSchuesse& schuesse, const QString& schuetzeNr,
                                             const QString& stichName, int doppelNr, const QStringList& zellen)
{
    // The stored shots are read before the state is replaced, because the statements below are
    // computed from that earlier state.
    const QMap<int, QVariant> gespeichert = schuesse.doppel(schuetzeNr, stichName, doppelNr);
    schuesse.geschrieben(schuetzeNr, stichName, doppelNr, EinzelschuesseNachAnweisungen(gespeichert, zellen));
    return EinzelschussAnweisungen(gespeichert, schuetzeNr, stichName, doppelNr, zellen);
}

void SpeichereDoppel(Database& datenbank, SchuetzenResultate& resultate, SchuetzenSchuesse& schuesse,
                     const DoppelWerte& werte, int dezimalen, const FormatEinstellungen& format, bool waffeFuerAlle,
                     const std::optional<QStringList>& schussZellen)
{
    const QList<std::pair<QString, QVariant>> zeile = ResultatSpalten(werte, dezimalen, format);
    // The stored doubles as this save's transaction shows them: a row as it is
    // stored already is not written again, and an unchanged festival is left as it is.
    const QList<ResultatZeile> gespeichert = resultate.doppel(werte.schuetzeNr, werte.stichName, StichDoppelSpalten());
    // Empty when the stored row already matches.
    QList<Database::Statement> anweisungen = ResultatAnweisung(gespeichert, werte.doppelNr, zeile);
    // Only the other doubles that differ: writing a row twice in one
    // transaction costs the database many times a single write.
    if (waffeFuerAlle && !andereDoppelMitWaffe(gespeichert, werte.doppelNr, werte.distanz, werte.waffe))
        anweisungen.append({QStringLiteral("UPDATE Resultate SET Distanz = ?, WaffenName = ? "
                                           "WHERE SchuetzeNr = ? AND StichName = ? "
                                           "AND (Distanz IS DISTINCT FROM ? OR WaffenName IS DISTINCT FROM ?)"),
                            {werte.distanz, werte.waffe, werte.schuetzeNr, werte.stichName, werte.distanz, werte.waffe}});
    // Without cells the stored shots are left untouched; an empty list of cells adds no
    // statements.
    if (schussZellen)
        anweisungen << SchussAnweisungen(schuesse, werte.schuetzeNr, werte.stichName, werte.doppelNr, *schussZellen);
    datenbank.executeAll(AlsEinBlock(anweisungen));
    // Reached only if the block ran; when executeAll throws, the resultate state keeps its former
    // rows.
    resultate.geschrieben(werte.schuetzeNr, werte.stichName, GeschriebeneZeile(zeile));
    if (waffeFuerAlle)
        resultate.waffeFuerAlle(werte.schuetzeNr, werte.stichName, werte.distanz, werte.waffe);
}
