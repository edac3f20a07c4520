// SPDX-FileCopyrightText: 2026 Hourwise developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes a C++ source holding the pixels of the icon's PNGs as IconPixels.h declares
// them, in the format a pixmap keeps them, so that the program need not decode them.
//
//   embed_icon_pixels OUT.cpp SIZE=FILE.png...
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "embed_icon_pixels: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return fail(QStringLiteral("usage: embed_icon_pixels OUT.cpp SIZE=FILE.png..."));
    QByteArray out;
    out += "// SPDX-FileCopyrightText: 2026 Hourwise developers\n"
           "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// Made by embed_icon_pixels from the icon's PNGs when the program is built.\n"
           "#include \"IconPixels.h\"\n\nnamespace IconPixels {\n\nnamespace {\n\n";
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = arg.indexOf(u'=');
        bool ok = false;
        const int size = equals > 0 ? arg.left(equals).toInt(&ok) : 0;
        if (!ok || size <= 0)
            return fail(QStringLiteral("not SIZE=FILE: %1").arg(arg));
        QImageReader reader(arg.mid(equals + 1), "PNG");
        reader.setAutoDetectImageFormat(false);
        const QImage read = reader.read();
        if (read.isNull())
            return fail(QStringLiteral("%1: %2").arg(arg.mid(equals + 1), reader.errorString()));
        if (read.size() != QSize(size, size))
            return fail(QStringLiteral("%1 is not %2 pixels square").arg(arg.mid(equals + 1)).arg(size));
        // What QPixmap::fromImage() turns a decoded picture into on a raster display.
        const QImage::Format format = read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32;
        const QImage image = read.convertToFormat(format);
        const QByteArray name = "pixels" + QByteArray::number(size);
        out += "const std::uint32_t " + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            out += "\n   ";
            for (int x = 0; x < size; ++x)
                out += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
        }
        out += "\n};\n\n";
        table += "    {" + QByteArray::number(size) + ", QImage::Format(" + QByteArray::number(int(format)) + "), "
            + name + "},\n";
    }
    out += "} // namespace\n\nconst Picture pictures[] = {\n" + table
        + "};\n\nconst int count = " + QByteArray::number(argc - 2) + ";\n\n} // namespace IconPixels\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size())
        return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
