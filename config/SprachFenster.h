#pragma once

class SprachTabelle;

// A window of the configuration program that takes its texts from the
// language table; the main window applies the table to all of them.
class SprachFenster
{
public:
    virtual ~SprachFenster() = default;
    virtual void ZeigeFelderInSpracheAn(const SprachTabelle& sprache) = 0;
};
