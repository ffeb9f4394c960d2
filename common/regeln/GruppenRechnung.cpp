/*
 * Computes a group's result from its members in ranked order, and formats the numbers as text.
 * BerechneGruppe adds the counting members' results and takes a later member's result as the
 * struck result. It starts from the type's highest category and steps down through
 * BestimmeWaffenKategorie whenever a member's weapon is not listed for the current one.
 * WaffeGelistet is the lookup callback it uses for that check.
 */
#include "regeln/GruppenRechnung.h"

#include <cmath>

QString GruppenArt::startKategorie() const
{
    // The highest category that is set wins, even when its text is empty.
    if (kategorie3)
        return *kategorie3;
    if (kategorie2)
        return *kategorie2;
    return kategorie1.value_or(QString());
}

QStringList GruppenArt::kategorien() const
{
    QStringList ergebnis;
    for (const auto& kategorie : {kategorie1, kategorie2, kategorie3})
        if (kategorie && !kategorie->isEmpty())
            ergebnis << *kategorie;
    return ergebnis;
}

void BestimmeWaffenKategorie(const QString& waffe, const QString& distanz, QString& kategorie,
                             const std::optional<QString>& kategorie3, const std::optional<QString>& kategorie2,
                             const std::optional<QString>& kategorie1, const WaffeGelistet& gelistet)
{
    for (;;) {
        if (gelistet(waffe, distanz, kategorie))
            return;
        // Example: k3 "A", k2 "B", k1 "C". A weapon not listed for A moves to B and is checked
        // again; not listed for B, it moves to C and returns without checking C. The inequality
        // with k2 stops an endless loop when k3 equals k2.
        if (kategorie3 && kategorie == *kategorie3 && (!kategorie2 || kategorie != *kategorie2)) {
            kategorie = kategorie2.value_or(QString());
            // Without a second category there is nothing between the third and the first.
            if (!kategorie2) {
                kategorie = kategorie1.value_or(QString());
                return;
            }
            continue;
        }
        if (kategorie2 && kategorie == *kategorie2)
            kategorie = kategorie1.value_or(QString());
        return;
    }
}

QString GruppenZahl(double wert, int dezimalen)
{
    if (dezimalen == 0)
        return QString::number(static_cast<qint64>(std::nearbyint(wert)));
    return QString::number(wert, 'f', dezimalen);
}

QString EinzelresultatText(double resultat, int dezimalen)
{
    QString text = QStringLiteral(" ");
    // Left padding right-aligns a result: 9.5 gets three spaces, 95 two and 100 one.
    if (resultat < 100)
        text += QLatin1Char(' ');
    if (resultat < 10)
        text += QLatin1Char(' ');
    return text + GruppenZahl(resultat, dezimalen);
}

QString TiefschussText(int tiefschuesse)
{
    QString text;
    // Pads to three places: 5 gives "  5", 42 gives " 42", 100 gives "100".
    if (tiefschuesse < 10)
        text = QStringLiteral("  ");
    else if (tiefschuesse <= 99)
        text = QStringLiteral(" ");
    return text + QString::number(tiefschuesse);
}

GruppenErgebnis BerechneGruppe(const GruppenArt& art, const QList<GruppenMitglied>& mitgliederBestZuerst,
                               const QString& distanz, int dezimalen, const WaffeGelistet& gelistet)
{
    GruppenErgebnis ergebnis;
    ergebnis.kategorie = art.startKategorie();
    const QString k1 = art.kategorie1.value_or(QString());
    const int zaehlend = art.zaehlend();
    int i = 0;
    for (const GruppenMitglied& mitglied : mitgliederBestZuerst) {
        ++i;
        // Without a recorded weapon a member shoots in the first category.
        if (!mitglied.waffe)
            ergebnis.kategorie = k1;
        if (ergebnis.kategorie != k1)
            BestimmeWaffenKategorie(mitglied.waffe.value_or(QString()), distanz, ergebnis.kategorie, art.kategorie3,
                                    art.kategorie2, art.kategorie1, gelistet);
        ergebnis.tiefschuesse += mitglied.tiefschuss.value_or(0);
        const double resultat = mitglied.resultat.value_or(0.0);
        ergebnis.einzelresultate += EinzelresultatText(resultat, dezimalen);
        // With zaehlend 4 and 6 members, the 5th and 6th add nothing to the sum, and
        // streichresultat ends as the 6th's result, since each overwrites it.
        if (i > zaehlend)
            ergebnis.streichresultat = resultat;
        else
            ergebnis.summe += resultat;
        ergebnis.innenzehner += mitglied.innenzehner;
        for (int k = 0; k < 12; ++k)
            if (mitglied.passen[k] && *mitglied.passen[k] > 0)
                ergebnis.passen[k] += *mitglied.passen[k];
    }
    ergebnis.anzahl = i;
    // The average divides the counting sum by every member, struck ones included.
    ergebnis.durchschnitt = i > 0 ? ergebnis.summe / i : 0.0;
    return ergebnis;
}
