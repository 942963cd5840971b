cmake_minimum_required(VERSION 3.25)
# The program folders reach Qt only through the framework: no file of FOLDERS (separated by
# "|") includes a header of Qt's widgets, painting, printing or threading, nor Qt's
# application object or its guarded pointer (fw::Application, fw::Picture and fw::Graphics,
# fw::Window::RunInBackground and fw::WindowGuard stand for them). Qt's value types (strings,
# lists, dates, rectangles, colours) stay. QT_DIR is the folder of Qt's module headers; a
# header is judged by the module that holds it, however it is written (<QLabel>,
# <QtWidgets/QLabel>, <qlabel.h>, <QtWidgets>). With EXPECT, the check itself is checked: it
# must find exactly that many. Run with cmake -P.
string(REPLACE "|" ";" folders "${FOLDERS}")
# Whole modules that are all widgets, painting, printing or threading.
set(banned_modules QtWidgets QtGui QtConcurrent QtPrintSupport QtMultimedia QtOpenGL QtOpenGLWidgets QtSvg)
# What program code may take of those modules: a colour is a value like any other.
set(allowed QColor qcolor.h)
# Qt's core module holds the application object, the guarded pointer and threading.
set(banned_core QCoreApplication qcoreapplication.h QPointer qpointer.h QThread qthread.h
  QThreadPool qthreadpool.h QThreadStorage qthreadstorage.h QRunnable qrunnable.h QMutex
  QMutexLocker QRecursiveMutex qmutex.h QReadWriteLock QReadLocker QWriteLocker qreadwritelock.h
  QSemaphore qsemaphore.h QWaitCondition qwaitcondition.h QFuture qfuture.h QFutureWatcher
  qfuturewatcher.h QFutureSynchronizer qfuturesynchronizer.h QPromise qpromise.h QAtomicInt
  QAtomicInteger QAtomicPointer qatomic.h QEventLoop qeventloop.h)

function(module_of header out)
  set(module "")
  if(header MATCHES "^(Qt[A-Za-z]+)/(.+)$")
    set(module ${CMAKE_MATCH_1})
    set(header ${CMAKE_MATCH_2})
  elseif(header MATCHES "^Qt[A-Za-z]+$" AND IS_DIRECTORY "${QT_DIR}/${header}")
    set(module ${header})
  else()
    foreach(m IN LISTS banned_modules ITEMS QtCore)
      if(EXISTS "${QT_DIR}/${m}/${header}")
        set(module ${m})
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${module}" PARENT_SCOPE)
  set(${out}_header "${header}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${QT_DIR}/QtWidgets")
  message(FATAL_ERROR "no Qt headers in QT_DIR (${QT_DIR})")
endif()
set(found 0)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files ${folder}/*.cpp ${folder}/*.h)
  foreach(f IN LISTS files)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "<([^>]+)>")
        continue()
      endif()
      module_of("${CMAKE_MATCH_1}" module)
      set(bad "")
      if(module STREQUAL "QtCore")
        if(module_header IN_LIST banned_core OR module_header STREQUAL "QtCore")
          set(bad "Qt's application, pointer or threading")
        endif()
      elseif(module IN_LIST banned_modules AND NOT module_header IN_LIST allowed)
        set(bad "${module}")
      endif()
      if(bad)
        if(NOT DEFINED EXPECT)
          message(SEND_ERROR "${f} includes ${CMAKE_MATCH_1} (${bad}): use the framework's own")
        endif()
        math(EXPR found "${found} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(DEFINED EXPECT)
  if(NOT found EQUAL EXPECT)
    message(FATAL_ERROR "the check found ${found} Qt includes past the framework, not ${EXPECT}")
  endif()
elseif(found EQUAL 0)
  message(STATUS "no program folder includes Qt's widgets, painting or threading")
endif()
