#include "ListenTabelle.h"

#include <QJsonArray>

namespace {

// `titel`: the column's title, which a phone shows before the value when
// its screen is too narrow for the table's columns.
QString zelle(const QString& tag, const QString& text, bool rechts, const QString& titel = {})
{
    return QStringLiteral("<%1%2%3>%4</%1>")
        .arg(tag, rechts ? QStringLiteral(" class=\"r\"") : QString(),
             titel.isEmpty() ? QString() : QStringLiteral(" data-t=\"%1\"").arg(titel.toHtmlEscaped()),
             text.toHtmlEscaped());
}

} // namespace

QString ListenTabelle::html() const
{
    QString html;
    for (int i = 0; i < kopf.size(); ++i)
        html += i == 0 ? QStringLiteral("<h2 class=\"kopf\">%1</h2>").arg(kopf.at(i).toHtmlEscaped())
                       : QStringLiteral("<p class=\"kopf\">%1</p>").arg(kopf.at(i).toHtmlEscaped());
    html += QStringLiteral("<div class=\"tabelle\"><table class=\"liste\"><thead><tr>");
    for (int i = 0; i < titel.size(); ++i)
        html += zelle(QStringLiteral("th"), titel.at(i), rechts.value(i));
    html += QStringLiteral("</tr></thead><tbody>");
    for (const Zeile& z : zeilen) {
        html += z.unter ? QStringLiteral("<tr class=\"unter\">") : QStringLiteral("<tr class=\"zeile\">");
        // Rank and name speak for themselves; the other values are named. A
        // sub-list row (a group's member) has columns of its own, which the
        // titles of the list's rows would name wrongly ("Preis" over a deep
        // shot): its values carry their own names.
        for (int i = 0; i < z.zellen.size(); ++i) {
            if (z.unter) {
                QStringList werte;
                for (const auto& [name, wert] : z.benannt.value(i))
                    werte << (name.isEmpty() ? wert.toHtmlEscaped()
                                             : QStringLiteral("<span data-t=\"%1\">%2</span>")
                                                   .arg(name.toHtmlEscaped(), wert.toHtmlEscaped()));
                html += QStringLiteral("<td%1>%2</td>")
                            .arg(rechts.value(i) ? QStringLiteral(" class=\"r\"") : QString(), werte.join(u' '));
            } else {
                html += zelle(QStringLiteral("td"), z.zellen.at(i), rechts.value(i),
                              i >= 2 && !z.zellen.at(i).isEmpty() ? titel.value(i).trimmed() : QString());
            }
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table></div>");
    for (const QString& f : fuss)
        html += QStringLiteral("<p class=\"fuss\">%1</p>").arg(f.toHtmlEscaped());
    return html;
}

QJsonObject ListenTabelle::json() const
{
    QJsonArray zeilenJson;
    for (const Zeile& z : zeilen) {
        QJsonObject zeile{{QStringLiteral("zellen"), QJsonArray::fromStringList(z.zellen)}};
        if (z.unter)
            zeile.insert(QStringLiteral("unter"), true);
        zeilenJson.append(zeile);
    }
    return {{QStringLiteral("kopf"), QJsonArray::fromStringList(kopf)},
            {QStringLiteral("spalten"), QJsonArray::fromStringList(titel)},
            {QStringLiteral("zeilen"), zeilenJson},
            {QStringLiteral("fuss"), QJsonArray::fromStringList(fuss)},
            {QStringLiteral("seite"), seite},
            {QStringLiteral("seiten"), seiten}};
}
