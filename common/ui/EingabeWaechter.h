#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemView;
class QWidget;

// Notices what the operator types, picks or ticks in the windows it watches,
// and not what the program fills in, so that a window can ask before such
// input is replaced by other data.
class EingabeWaechter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Every input control under `wurzel`, except those named in `ausgenommen`
    // (lookup fields, whose typing asks for other data rather than changing it).
    void beobachte(QWidget* wurzel, const QStringList& ausgenommen = {});
    // Input the program takes as the operator's (e.g. a tick he made).
    void markiere() { m_geaendert = true; }
    // The input now matches what is stored.
    void vergiss() { m_geaendert = false; }
    // Input since the last vergiss, including a cell still being edited.
    bool geaendert() const;

private:
    bool m_geaendert = false;
    QList<QPointer<QAbstractItemView>> m_raster;
};
