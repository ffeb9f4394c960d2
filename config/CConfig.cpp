#include "CConfig.h"

#include <QSaveFile>

bool CConfig::schreibe(const QString& pfad, int sprachCode)
{
    QSaveFile datei(pfad);
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    datei.write(QByteArray::number(sprachCode) + "\r\n");
    return datei.commit();
}
