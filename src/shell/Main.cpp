/*
 * Supplies the program's entry point, through which JUCE creates and runs the application.
 */
#include "JUCEHelloWorldApplication.h"

START_JUCE_APPLICATION (JUCEHelloWorldApplication)
