// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hourwise.exe as Windows' Explorer reads it: the version and names in its properties, its icon
// in every size Explorer and the taskbar ask for, and the manifest Windows applies when it starts.
#include <QTest>

#include <windows.h>
#include <shlobj.h>

#include <vector>

class TestVersionResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedVersion();
    void texts_data();
    void texts();
    void icon_data();
    void icon();
    void manifest_data();
    void manifest();

private:
    std::wstring m_program;
    std::vector<char> m_info;
};

void TestVersionResource::initTestCase()
{
    m_program = QString::fromUtf8(HOURWISE_PROGRAM).toStdWString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(m_program.c_str(), &handle);
    QVERIFY2(size > 0, "Hourwise.exe has no version information");
    m_info.resize(size);
    QVERIFY(GetFileVersionInfoW(m_program.c_str(), 0, size, m_info.data()));
}

void TestVersionResource::fixedVersion()
{
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(m_info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    QVERIFY(length >= sizeof(VS_FIXEDFILEINFO));
    const auto version = [](DWORD ms, DWORD ls) {
        return QStringLiteral("%1.%2.%3.%4").arg(HIWORD(ms)).arg(LOWORD(ms)).arg(HIWORD(ls)).arg(LOWORD(ls));
    };
    QCOMPARE(version(fixed->dwFileVersionMS, fixed->dwFileVersionLS), QStringLiteral(HOURWISE_VERSION_FOUR));
    QCOMPARE(version(fixed->dwProductVersionMS, fixed->dwProductVersionLS), QStringLiteral(HOURWISE_VERSION_FOUR));
    QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));
}

void TestVersionResource::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("product name") << "ProductName" << "Hourwise";
    QTest::newRow("file version") << "FileVersion" << HOURWISE_VERSION_FOUR;
    QTest::newRow("product version") << "ProductVersion" << HOURWISE_VERSION_FOUR;
    QTest::newRow("description") << "FileDescription" << "Hourwise";
    QTest::newRow("file name") << "OriginalFilename" << "Hourwise.exe";
    // clang-format on
}

void TestVersionResource::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    // The table of languages and code pages names the block the texts stand in.
    struct Translation
    {
        WORD language;
        WORD codePage;
    } *translations = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(m_info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations),
                           &length));
    QVERIFY(length >= sizeof(Translation));
    const QString path = QStringLiteral("\\StringFileInfo\\%1%2\\%3")
                             .arg(translations[0].language, 4, 16, QLatin1Char('0'))
                             .arg(translations[0].codePage, 4, 16, QLatin1Char('0'))
                             .arg(name);
    wchar_t *text = nullptr;
    QVERIFY2(VerQueryValueW(m_info.data(), reinterpret_cast<LPCWSTR>(path.utf16()), reinterpret_cast<void **>(&text),
                            &length),
             qPrintable(path));
    QCOMPARE(QString::fromWCharArray(text), value);
}

void TestVersionResource::icon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 256})
        QTest::addRow("%d pixels", size) << size;
}

void TestVersionResource::icon()
{
    QFETCH(int, size);
    HICON icon = nullptr;
    // As Explorer asks for it: the program's first icon, at the size wanted.
    const HRESULT result = SHDefExtractIconW(m_program.c_str(), 0, 0, &icon, nullptr, MAKELONG(size, 0));
    QCOMPARE(result, S_OK);
    QVERIFY(icon);
    ICONINFO info{};
    QVERIFY(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    QVERIFY(GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) > 0);
    // The icon holds a picture of exactly this size: nothing was scaled up from a smaller one.
    QCOMPARE(int(bitmap.bmWidth), size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

void TestVersionResource::manifest_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("common controls 6") << "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"";
    QTest::newRow("Windows 10 and 11") << "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";
    QTest::newRow("per-monitor DPI v2") << ">PerMonitorV2</dpiAwareness>";
    QTest::newRow("UTF-8 code page") << ">UTF-8</activeCodePage>";
    QTest::newRow("no elevation") << "level=\"asInvoker\"";
}

void TestVersionResource::manifest()
{
    QFETCH(QString, setting);
    const HMODULE module = LoadLibraryExW(m_program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    QVERIFY(module);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    QVERIFY2(found, "no manifest resource");
    const HGLOBAL loaded = LoadResource(module, found);
    const QByteArray text(static_cast<const char *>(LockResource(loaded)), int(SizeofResource(module, found)));
    FreeLibrary(module);
    // The manifest's own lines may break anywhere between attributes.
    QVERIFY2(text.simplified().contains(setting.toUtf8()), text.constData());
}

QTEST_APPLESS_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
