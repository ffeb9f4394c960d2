#pragma once

#include <functional>

// Runs an operation of a window. A DatabaseError or KonvertierungsFehler
// abandons it: the user is shown the message and the answer is false.
bool fuehreAus(const std::function<void()>& operation);
