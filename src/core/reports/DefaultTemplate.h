#pragma once
// The built-in report template ("wendax.htm"), lines ending in CR LF.

extern const char* const kDefaultTemplate;
