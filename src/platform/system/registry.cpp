#include "platform/system/registry.h"

#include <QSettings>

namespace {

QSettings open_store()
{
    return {"registry.ini", QSettings::IniFormat};
}

/// QSettings divides its keys by slashes.
QString group_of(QString key)
{
    return key.replace(u'\\', u'/');
}

} // namespace

bool set_registry_value(const QString& key, const QString& name, const QString& value)
{
    QSettings store = open_store();
    store.setValue(group_of(key) + u'/' + name, value);
    store.sync();
    return store.status() == QSettings::NoError;
}

void delete_registry_key(const QString& key)
{
    open_store().remove(group_of(key));
}
