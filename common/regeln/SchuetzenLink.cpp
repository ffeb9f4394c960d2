/*
 * Builds and reads the shooter links of the results server. SchuetzenLink checks the number and
 * the address, strips trailing slashes and appends "/s/", the number, '-' and the check digits.
 * NummerAusLink takes the text before the first '-' and accepts it only when rebuilding "NR-CC"
 * from it gives exactly the same text. Both get their check digits from LinkPruefZiffern, which
 * reverses the digits before passing them to PruefZiffern.
 */
#include "regeln/SchuetzenLink.h"

#include "regeln/NeueNummer.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

bool istNummer(const QString& nr)
{
    // Static, so the pattern is compiled once. The anchors make a sign, a blank or a 21st digit
    // fail the match.
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,20}$"));
    return ziffern.match(nr).hasMatch();
}

} // namespace

bool GueltigeAnzeigetafelAdresse(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty()
           && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

QString LinkPruefZiffern(const QString& nr)
{
    QString rueckwaerts = nr;
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    return PruefZiffern(rueckwaerts);
}

QString SchuetzenLink(const QString& adresse, const QString& nr)
{
    const QString basis = adresse.trimmed();
    if (!istNummer(nr) || !GueltigeAnzeigetafelAdresse(basis))
        return {};
    QString ohneSchraegstrich = basis;
    while (ohneSchraegstrich.endsWith(QLatin1Char('/')))
        ohneSchraegstrich.chop(1);
    return ohneSchraegstrich + QStringLiteral("/s/") + nr + QLatin1Char('-') + LinkPruefZiffern(nr);
}

QString NummerAusLink(const QString& teil)
{
    const QString nr = teil.section(QLatin1Char('-'), 0, 0);
    // Comparing the whole rebuilt text also refuses anything that follows the check digits, such
    // as a second '-' and more text.
    if (!istNummer(nr) || teil != nr + QLatin1Char('-') + LinkPruefZiffern(nr))
        return {};
    return nr;
}
