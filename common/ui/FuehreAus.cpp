/*
 * Runs a callback and turns its two known error kinds into messages; any other exception passes on
 * to the caller.
 */
#include "ui/FuehreAus.h"

#include "db/DatabaseError.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"

bool fuehreAus(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    } catch (const KonvertierungsFehler& fehler) {
        Dialoge::aktuell().fehler(fehler.meldung());
    }
    return false;
}
