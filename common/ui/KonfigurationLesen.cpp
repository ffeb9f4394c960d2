/*
 * Checks the configuration file, reads it when it has no errors, and otherwise asks whether to
 * start with the defaults.
 */
#include "ui/KonfigurationLesen.h"

#include "ui/Dialoge.h"

std::optional<FConfig> leseKonfiguration(const QString& pfad, bool& beschaedigt)
{
    const QStringList fehler = FConfig::pruefe(pfad);
    // The flag is set before any question, so it is also true when the operator refuses and
    // nothing is returned.
    beschaedigt = !fehler.isEmpty();
    if (!beschaedigt)
        return FConfig::lese(pfad);
    const QString frage = QStringLiteral("Die Konfigurationsdatei %1 passt nicht:\n%2\n\nMit den Voreinstellungen "
                                         "starten? Die Datei bleibt, wie sie ist.")
                              .arg(pfad, fehler.join(QLatin1Char('\n')));
    if (!Dialoge::aktuell().frage(frage))
        return std::nullopt;
    // Defaults come from FConfig's default constructor; nothing is written back to the file.
    return FConfig();
}
