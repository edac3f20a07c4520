// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontCoverage.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <memory>

namespace FontCoverage {

namespace {

// Fontconfig's functions, looked up in the copy that Qt has already loaded. Linked into the
// program, fontconfig would stand early in its list of libraries, and the loader would search it
// first for every other symbol at each start: 0.4% of the instructions to English's first frame,
// for a check English never makes.
struct Fontconfig
{
    decltype(&FcLangSetCreate) langSetCreate = nullptr;
    decltype(&FcLangSetAdd) langSetAdd = nullptr;
    decltype(&FcLangSetDestroy) langSetDestroy = nullptr;
    decltype(&FcPatternCreate) patternCreate = nullptr;
    decltype(&FcPatternAddLangSet) patternAddLangSet = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcObjectSetBuild) objectSetBuild = nullptr;
    decltype(&FcObjectSetDestroy) objectSetDestroy = nullptr;
    decltype(&FcFontList) fontList = nullptr;
    decltype(&FcFontSetDestroy) fontSetDestroy = nullptr;

    bool complete() const
    {
        return langSetCreate && langSetAdd && langSetDestroy && patternCreate && patternAddLangSet && patternDestroy
            && objectSetBuild && objectSetDestroy && fontList && fontSetDestroy;
    }
};

template <typename Function>
void resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
}

const Fontconfig &fontconfig()
{
    static const Fontconfig functions = [] {
        Fontconfig f;
        // Never closed: Qt keeps the library loaded for as long as the program runs anyway.
        void *library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return f;
        resolve(library, "FcLangSetCreate", f.langSetCreate);
        resolve(library, "FcLangSetAdd", f.langSetAdd);
        resolve(library, "FcLangSetDestroy", f.langSetDestroy);
        resolve(library, "FcPatternCreate", f.patternCreate);
        resolve(library, "FcPatternAddLangSet", f.patternAddLangSet);
        resolve(library, "FcPatternDestroy", f.patternDestroy);
        resolve(library, "FcObjectSetBuild", f.objectSetBuild);
        resolve(library, "FcObjectSetDestroy", f.objectSetDestroy);
        resolve(library, "FcFontList", f.fontList);
        resolve(library, "FcFontSetDestroy", f.fontSetDestroy);
        return f;
    }();
    return functions;
}

} // namespace

QByteArray fontconfigLanguage(const QString &translation)
{
    QByteArray name = translation.toLatin1().toLower();
    name.replace('_', '-');
    return name;
}

bool covered(const QByteArray &fontconfigLanguage)
{
    if (fontconfigLanguage.isEmpty())
        return false;
    const Fontconfig &fc = fontconfig();
    // Without fontconfig Qt finds its fonts some other way, which cannot be asked: trust them.
    if (!fc.complete())
        return true;
    const std::unique_ptr<FcLangSet, decltype(fc.langSetDestroy)> languages(fc.langSetCreate(), fc.langSetDestroy);
    const std::unique_ptr<FcPattern, decltype(fc.patternDestroy)> pattern(fc.patternCreate(), fc.patternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(fc.objectSetDestroy)> objects(
        fc.objectSetBuild(FC_FAMILY, static_cast<char *>(nullptr)), fc.objectSetDestroy);
    if (!languages || !pattern || !objects)
        return false;
    const auto *name = reinterpret_cast<const FcChar8 *>(fontconfigLanguage.constData());
    if (!fc.langSetAdd(languages.get(), name) || !fc.patternAddLangSet(pattern.get(), FC_LANG, languages.get()))
        return false;
    // Lists the fonts whose languages include this one: one is enough.
    const std::unique_ptr<FcFontSet, decltype(fc.fontSetDestroy)> fonts(
        fc.fontList(nullptr, pattern.get(), objects.get()), fc.fontSetDestroy);
    return fonts && fonts->nfont > 0;
}

} // namespace FontCoverage
