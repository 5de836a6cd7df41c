// bazi-times: from four pillars (the hour may be left out) to every birth period that gives them.
#pragma once

#include "cli/command.h"

int runBaziTimes(const QStringList& args, CliStreams io);
