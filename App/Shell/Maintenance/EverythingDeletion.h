#pragma once

#include "App/Shell/Maintenance/EverythingEraser.h"

#include <QObject>

#include <functional>

namespace quillmark {

class FocusModel;
class NotificationSink;
class Settings;
class TrackingEngine;

/**
 * What "Delete everything" does around the erase: tracking stops first and stays off while the
 * eraser's worker holds the connection, and what it could not write yet is set aside, to go
 * with the rows or wait again when nothing was erased; once the rows are gone (also when only the
 * compaction failed) `onErased` reads everything shown again; when nothing was erased, tracking is
 * put back as it was. The switch as it was is kept in the settings file during the erase, so a start after
 * a delete the program did not live to finish settles it (finishInterrupted); so is, after the
 * erase, that it turned tracking off, until tracking is turned on or the program ends in order, so
 * that a start after a kill just then tells the user why tracking is off. Main thread.
 */
class EverythingDeletion : public QObject
{
    Q_OBJECT

public:
    /** Everything must outlive it. */
    struct Dependencies {
        Settings &settings;
        TrackingEngine &engine;
        FocusModel &model;
        NotificationSink &notifications;
        /** Stores the tracking switch and starts or stops the engine to match. */
        std::function<void(bool)> setTrackingEnabled;
        /** After the rows are gone: nothing may keep showing them. */
        std::function<void()> onErased;
    };

    explicit EverythingDeletion(Dependencies dependencies, QObject *parent = nullptr);
    /** The program ends in order: the user had the delete's outcome before them. */
    ~EverythingDeletion() override;

    /** Erases the user's data on the eraser's worker; nothing while an erase runs. */
    void start();
    /** At start, after a delete that the program did not live to finish: tracking off and the user
        told when the erase had committed, else tracking as it was before the delete. After a
        finished delete whose program was killed before it ended in order, the user is told that
        tracking is off since then, if it still is. Whether it changed the settings. */
    bool finishInterrupted();
    [[nodiscard]] bool isRunning() const { return m_eraser.isRunning(); }
    [[nodiscard]] const EverythingEraser &eraser() const { return m_eraser; }

private:
    void ended();
    void tellErased();

    Dependencies m_deps;
    EverythingEraser m_eraser;
};

} // namespace quillmark
