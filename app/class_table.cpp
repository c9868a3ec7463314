// The system scope of the settings, read here alone and only when the table is first needed.
#include "app/class_table.h"

#include <QSettings>

QString ClassTableSetting()
{
    const QSettings system(QSettings::SystemScope, QStringLiteral("Zelmar"), QStringLiteral("Zelmar"));
    return system.value(QStringLiteral("Records/Table")).toString();
}

TRecordPlace ProgramRecordPlace(bool perUserTable)
{
    const QString classTable = ClassTableSetting();
    if (!classTable.isEmpty())
        return ClassRecordPlace(classTable);
    return perUserTable ? UserRecordPlace() : PortableRecordPlace();
}
