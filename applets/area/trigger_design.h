// The trigger design's parameters by the short names the trigger handlers use, and the SDK's
// trigger constants. Every value is written and read as a 32-bit unsigned value.
#pragma once

#include <cstdint>

#include "applets/common/design_catalogue.h"
#include "applets/common/sdk_values.h"

namespace orbi::area::trigger {

using common::DesignParam;

// Trigger modes and states.
constexpr std::int32_t ATM_GENERATOR = 1;
// The handlers compare the cached mode with these by equality only, and the transition table in
// the mode handlers keys its rows on them.
constexpr std::int32_t ATM_EXTERNAL = 2;
constexpr std::int32_t ATM_SOFTWARE = 4;
// Only TS_ACTIVE lets software pulses be sent, and in TS_ASYNC_STOP the queue fill level reads 0
// without touching the design.
constexpr std::int32_t TS_ACTIVE = 0;
constexpr std::int32_t TS_ASYNC_STOP = 1;
constexpr std::int32_t TS_SYNC_STOP = 2;

using common::FG_OFF;
using common::FG_ON;

// Values of the paths ending in _Mode: running, held in clear, and the clear or reset action.
constexpr std::uint32_t MODE_RUN = 0;
// MODE_RUN and MODE_HOLD go to PulseFormClear to release or hold the pulse-form generators.
constexpr std::uint32_t MODE_HOLD = 1;
// MODE_CLEAR is written as a one-shot action to the reset and clear paths; each write of it to
// SoftwareTrigger sends one pulse.
constexpr std::uint32_t MODE_CLEAR = 2;

// The queue's capacity in pulses, and its depth while switched off.
constexpr std::uint32_t QUEUE_CAPACITY = 2040;
// QUEUE_CAPACITY is written as QueueFullValue with the queue on, reported as the fill level when
// the full bit is set, and used as the largest pulse count one software trigger call may send;
// SINGLE_PULSE takes those three roles with the queue off.
constexpr std::uint32_t SINGLE_PULSE = 1;

// Queue status bits.
constexpr std::uint32_t STATUS_PERIOD_EXCEEDED = 1;
// These are tested by masking the QueueStatus word, so for example a status of 6 counts as full
// because it has bit 2 set.
constexpr std::uint32_t STATUS_QUEUE_FULL = 2;
constexpr std::uint32_t STATUS_FRAME_MISSING = 4;

// Takes MODE_RUN, MODE_HOLD or MODE_CLEAR; a MODE_CLEAR here stays until a later MODE_RUN releases
// it.
constexpr DesignParam PulseFormClear =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode;
constexpr DesignParam PulseFormEnable =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select;
// Written 1 to select the external input and 0 to deselect it.
constexpr DesignParam SelectExternal =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select;
// Cleared in the same action as PulseFormClear, and written before it.
constexpr DesignParam ResetMissing =
    DesignParam::Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode;
// Written 1 to hold the generator with its queue cleared and 0 to release it, the release always
// being the last write of a restart.
constexpr DesignParam ClearQueuePulse =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode;
// Written during a restart: 0 for a restart without the queue and 1 for a restart with it.
constexpr DesignParam EnableQueue =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select;
constexpr DesignParam InputDownscaleClear =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode;
constexpr DesignParam ClearGeneratorDownscale =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode;
// Each MODE_CLEAR written here is one software pulse, and the sender waits pulsePauseNs between
// writes.
constexpr DesignParam SoftwareTrigger =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode;
// Pulses waiting in the queue; a zero here together with MaximumReached decides whether a pulse is
// still pending.
constexpr DesignParam QueueValue =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status;
// Zero means a pulse is still in the generator, which counts as fill level 1 and as busy.
constexpr DesignParam MaximumReached =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status;
// Set to UNLIMITED_PERIOD when the queue is switched off.
constexpr DesignParam MinimumPeriod =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number;
constexpr DesignParam QueueStatus = DesignParam::Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status;
constexpr DesignParam ClearOverride = DesignParam::Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode;

// Holds debounce units, not microseconds; the handlers convert with the definition's tickNs in
// both directions.
constexpr DesignParam Debounce = DesignParam::Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period;
constexpr DesignParam InputStatus = DesignParam::Device1_Process1_Trigger_TriggerInput_InputStatus_Status;
constexpr DesignParam FrontInputStatus =
    DesignParam::Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status;
// Receives inputSelectCode of the SDK source value, not the value itself.
constexpr DesignParam InputSelect =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value;
constexpr DesignParam InputInvert =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert;
constexpr DesignParam InputDownscale =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale;
// One-based: an SDK phase p is written as p + 1, so phase 0 is written as 1.
constexpr DesignParam InputSelectedPulse =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse;
// Both sequence paths receive the same multiply count, written in an order that keeps the selected
// pulse at or below the downscale.
constexpr DesignParam SequenceDownscale =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale;
constexpr DesignParam SequenceSelectedPulse =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse;
constexpr DesignParam QueueFullValue =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number;
// Its held value is compared with the cached queue mode to find a queue switch that never reached
// the design.
constexpr DesignParam QueueEnabled =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select;
// Receives the on and off fill-level thresholds, each checked against 2..2047 separately, with no
// order between the two enforced.
constexpr DesignParam OnLevel = DesignParam::Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number;
constexpr DesignParam OffLevel = DesignParam::Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number;
constexpr DesignParam StatisticsSelect =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value;
constexpr DesignParam StatisticsInvert =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert;
constexpr DesignParam ReadPulses =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status;
constexpr DesignParam ClearPulses =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode;
// ReadPeriod, ReadMax and ReadMin are periods in ticks that the handlers turn into frequencies, so
// ReadMax yields the lowest frequency and ReadMin the highest.
constexpr DesignParam ReadPeriod =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status;
constexpr DesignParam ReadMax =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status;
constexpr DesignParam ReadMin =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status;
// The design clears the minimum and maximum on a change of this value, so the handler writes the
// opposite of what it reads.
constexpr DesignParam ClearMinMax =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value;

constexpr DesignParam OutputStatisticsSelect =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select;
constexpr DesignParam OutputReadPulses =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status;
constexpr DesignParam OutputClearPulses =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode;
constexpr DesignParam OutputEventSelect =
    DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select;
constexpr DesignParam ClearMissingFrame =
    DesignParam::Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode;

}  // namespace orbi::area::trigger
