#pragma once

#include "screen/SessionCreator.h"

// The creators of the sessions around the level.
namespace glyphora {

class SplashSessionCreator : public SessionCreator {
public:
    SplashSessionCreator();

    bool onBackKey() override { return true; }
};

class MainSessionCreator : public SessionCreator {
public:
    MainSessionCreator();
};

class CalendarSessionCreator : public SessionCreator {
public:
    CalendarSessionCreator();
};

/// For developers. Nothing in the game leads here.
class DebugSessionCreator : public SessionCreator {
public:
    DebugSessionCreator();
};

/// The creation step that adds the developer panel, in the builds that have it.
void showGMToolIfOpen();

}  // namespace glyphora
