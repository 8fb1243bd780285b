#pragma once
// The user guide: HTML pages installed with the program.

#include <QString>

#include <functional>

class QUrl;

// The guide's first page: installed beside the program (share/doc/wendax/guide), else the
// guide of the source tree the program was built from; "" when neither exists.
QString UserGuidePage();

// Opens the guide's first page in the desktop's browser; false when there is no guide
// or no browser took it.
bool OpenUserGuide();

// What opens the page (the desktop's browser unless a test sets another); returns the previous one.
using GuideOpener = std::function<bool(const QUrl&)>;
GuideOpener SetGuideOpener(GuideOpener opener);
