// Reads the version record that the build puts into a section of the executable.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The parts of a version record the caption uses.
struct TVersionRecord {
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
    QString Translation;
    QString FileVersion;
};

// Parses a record's text; false when it is not a whole, well-formed record.
bool ParseVersionRecord(const QByteArray& text, TVersionRecord& record);
// The section's bytes from an ELF file, or a null array when the file has no such section.
QByteArray ReadElfSection(const QString& fileName, const QByteArray& sectionName);

class TVersionInfo {
public:
    // Reads the file's version record; true when the record is there and whole.
    bool Open(const QString& fileName);
    // The file-version text of the first translation, else the four numbers of the numeric version.
    QString VersionText() const;
    void Close();

private:
    bool FValid = false;
    TVersionRecord FRecord;
};
