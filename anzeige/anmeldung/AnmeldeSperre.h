#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

// Slows down the guessing of access codes: after each failed login the
// address, and the club whose access number the code names, wait before
// their next attempt is even looked at, 1 s after the first failure, then
// 2, 4, 8 … s up to `hoechstens`. A successful login clears both.
class AnmeldeSperre
{
public:
    explicit AnmeldeSperre(int hoechstensSekunden = 60);

    // Seconds until an attempt of the address for that access is taken (0: now).
    int wartezeit(const QString& adresse, int zugangNr) const;
    // The wait the failure imposes, in seconds.
    int fehlschlag(const QString& adresse, int zugangNr);
    void erfolg(const QString& adresse, int zugangNr);

private:
    struct Stand
    {
        int fehlversuche = 0;
        qint64 gesperrtBis = 0;
    };
    static QString zugang(int zugangNr);
    int rest(const QString& schluessel) const;
    int verlaengere(const QString& schluessel);

    int m_hoechstens;
    QElapsedTimer m_uhr;
    QHash<QString, Stand> m_staende;
};
