/*
 * Lists the QObject classes of the toolkit libraries by reading the libraries themselves. One
 * known class per library gives an address, dladdr() turns it into the file's path, and that
 * file's ELF symbol table yields the names of its data objects. The names ending in
 * staticMetaObject are then looked up in the copy already loaded in the process. The check of a
 * single address compares the same canonical paths, so both answers rest on one list of libraries.
 */
#include "ExportedClasses.h"

#include "Button/PushButton.h"
#include "MovraGUIToolkit/Table/FilterTreeView.h"
#include "Print/PrintManager.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QObject>

#include <cstring>
#include <dlfcn.h>
#include <elf.h>

namespace signalharness {

namespace {

    QString libraryOf(const void* address)
    {
        Dl_info info;
        if (!dladdr(address, &info) || !info.dli_fname)
            return QString();
        // Canonical, so that two paths to one file through symbolic links compare equal.
        return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
    }

    // The names of the defined objects in the file's dynamic symbol table.
    QList<QByteArray> dynamicObjectSymbols(const QString& path)
    {
        QList<QByteArray> names;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return names;
        const qint64 size = file.size();
        const uchar* image = file.map(0, size);
        if (!image || size < qint64(sizeof(Elf64_Ehdr)))
            return names;
        const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image);
        if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64)
            return names;
        // The section table must lie wholly inside the file before any entry of it is read, since
        // the mapping ends there.
        if (header->e_shoff == 0 || qint64(header->e_shoff + quint64(header->e_shnum) * sizeof(Elf64_Shdr)) > size)
            return names;
        const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image + header->e_shoff);
        for (int index = 0; index < header->e_shnum; ++index) {
            const Elf64_Shdr& table = sections[index];
            if (table.sh_type != SHT_DYNSYM || table.sh_link >= header->e_shnum)
                continue;
            // sh_link of a symbol table is the index of the string table that holds its names.
            const Elf64_Shdr& strings = sections[table.sh_link];
            if (qint64(table.sh_offset + table.sh_size) > size || qint64(strings.sh_offset + strings.sh_size) > size)
                return names;
            const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image + table.sh_offset);
            const quint64 count = table.sh_size / sizeof(Elf64_Sym);
            const char* text = reinterpret_cast<const char*>(image + strings.sh_offset);
            for (quint64 symbol = 0; symbol < count; ++symbol) {
                const Elf64_Sym& entry = symbols[symbol];
                // Undefined entries are imports from other libraries, and a meta-object is data,
                // hence STT_OBJECT.
                if (entry.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(entry.st_info) != STT_OBJECT || entry.st_name >= strings.sh_size)
                    continue;
                // The length is bounded by the rest of the string table, and the bytes are copied,
                // so the names outlive the mapping, which goes with the file.
                names.append(QByteArray(text + entry.st_name, int(qstrnlen(text + entry.st_name, uint(strings.sh_size - entry.st_name)))));
            }
        }
        return names;
    }

}

QStringList toolkitLibraries()
{
    static const QStringList libraries {
        libraryOf(&kelui::PushButton::staticMetaObject),
        libraryOf(&kelui::PrintManager::staticMetaObject),
        libraryOf(&MovraGUIToolkit::CFilterTreeView::staticMetaObject),
    };
    return libraries;
}

QVector<const QMetaObject*> exportedQObjectClasses()
{
    QVector<const QMetaObject*> classes;
    for (const QString& library : toolkitLibraries()) {
        // RTLD_NOLOAD only answers for a library that is already loaded, so the pointers found are
        // those the running widgets use.
        void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            continue;
        for (const QByteArray& name : dynamicObjectSymbols(library)) {
            // _ZN<scope...>16staticMetaObjectE: the meta-object of a class with Q_OBJECT or Q_GADGET.
            if (!name.startsWith("_ZN") || !name.endsWith("16staticMetaObjectE"))
                continue;
            // For example, _ZN5kelui10PushButton16staticMetaObjectE is the one of
            // kelui::PushButton.
            const auto* meta = static_cast<const QMetaObject*>(dlsym(handle, name.constData()));
            // The inherits() test drops the gadgets, which have a meta-object but no QObject base.
            if (meta && meta->inherits(&QObject::staticMetaObject) && !classes.contains(meta))
                classes.append(meta);
        }
        dlclose(handle);
    }
    return classes;
}

bool isInToolkitLibrary(const void* address)
{
    // Kept for the life of the process and without a lock, so the calls belong on one thread.
    static QHash<const void*, bool> known;
    const auto found = known.constFind(address);
    if (found != known.constEnd())
        return *found;
    const bool inToolkit = toolkitLibraries().contains(libraryOf(address));
    known.insert(address, inToolkit);
    return inToolkit;
}

}
