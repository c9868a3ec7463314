// Helpers of the table's tests as the player meets it: the answers to the name prompt and to the message that a
// result was not kept, beside the record tests' own helpers.
#pragma once

#include <QDialog>
#include <QMessageBox>

#include "app/name_form.h"
#include "tests/records/records_support.h"
#include "tests/support/scripted.h"

// Answers the message that a result was not kept, keeping its sentence; fails on any other window.
inline ScriptedModalRunner::Answer Told(QString& sentence)
{
    return [&sentence](QDialog& dialog) {
        const auto* box = dynamic_cast<QMessageBox*>(&dialog);
        if (!box) {
            ADD_FAILURE() << "expected the message, got " << dialog.windowTitle().toStdString();
            return mrOk;
        }
        EXPECT_EQ(box->windowTitle(), NotKeptCaption());
        sentence = box->text();
        return mrOk;
    };
}

// Answers the name prompt with this name; fails on any other window.
inline ScriptedModalRunner::Answer TypedName(const QString& name)
{
    return [name](QDialog& dialog) {
        auto* form = dynamic_cast<TNameForm*>(&dialog);
        if (!form) {
            const auto* box = dynamic_cast<QMessageBox*>(&dialog);
            ADD_FAILURE() << "expected the name prompt, got " << dialog.windowTitle().toStdString() << ": "
                          << (box ? box->text().toStdString() : std::string());
            return mrOk;
        }
        form->NameEdit->setText(name);
        return mrOk;
    };
}

