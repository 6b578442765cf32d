// Catalogue of the design parameters that the designs expose under fixed paths, one list for the
// area-scan and the line-scan designs. Each deliverable's design list is a sequence of ranges of
// this catalogue (see DesignRange); the catalogue order is that of the Bayer design, followed by the
// line-scan designs' own paths, so the ranges that the designs share are contiguous here.
//
// Columns: path, has a set accessor, has a get accessor, value form used by the callers.
#pragma once

#include <cstddef>
#include <cstdint>

// clang-format off
#define ORBI_DESIGN_PARAMETERS(X) \
    X(Device1_Process0_Buffer_0_SensorWidth, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_SensorHeight, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_XMirror, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_YMirror, 1, 0, Int32) \
    X(Device1_Process0_Buffer_0_PixelFormat, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_XLength, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_XOffset, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_YLength, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_YOffset, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth, 0, 1, UInt32) \
    X(Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth, 0, 1, UInt32) \
    X(Device1_Process0_OutputFormat_DynamicShift_Shift_Value, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_Size_ImageWidth, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_LineGap_Number, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_Size_ImageHeight, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_FrameGap_Number, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number, 1, 1, UInt32) \
    X(Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth, 1, 1, UInt32) \
    X(Device1_Process0_LookupTable_R_LUTcontent, 1, 0, Field) \
    X(Device1_Process0_LookupTable_G_LUTcontent, 1, 0, Field) \
    X(Device1_Process0_LookupTable_B_LUTcontent, 1, 0, Field) \
    X(Device1_Process0_Bayer_White_BayerInit, 1, 0, Int32) \
    X(Device1_Process0_Bayer_Bayer_BayerInit, 1, 0, Int32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode, 1, 0, UInt32) \
    X(Device1_Process0_AppletProperties_AppletUid, 0, 1, String) \
    X(Device1_Process0_AppletProperties_BuildTime, 0, 1, String) \
    X(Device1_Process0_BoardStatus_FpgaTemperature, 0, 1, Double) \
    X(Device1_Process0_BoardStatus_FpgaVccInt, 0, 1, Double) \
    X(Device1_Process0_BoardStatus_FpgaVccAux, 0, 1, Double) \
    X(Device1_Process0_BoardStatus_FpgaVccBram, 0, 1, Double) \
    X(Device1_Process0_BoardStatus_PcieCurrentLinkWidth, 0, 1, UInt32) \
    X(Device1_Process0_BoardStatus_PcieCurrentLinkSpeed, 0, 1, Double) \
    X(Device1_Process0_BoardStatus_PcieLinkGen2Capable, 0, 1, UInt32) \
    X(Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable, 0, 1, UInt32) \
    X(Device1_Process0_BoardStatus_PcieTrainedPayloadSize, 0, 1, UInt32) \
    X(Device1_Process0_BoardStatus_ExtensionConnectorPresent, 0, 1, UInt32) \
    X(Device1_Process0_BoardStatus_AlternativeBoardDetection, 0, 1, UInt32) \
    X(Device1_Process0_BoardStatus_FpgaDNA, 0, 1, UInt64) \
    X(Device1_Process0_Camera_Camera_TxTriggerPacketMode, 1, 0, UInt32) \
    X(Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism, 0, 1, UInt32) \
    X(Device1_Process0_Overflow_OverflowOccurred, 0, 1, UInt32) \
    X(Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel, 0, 1, UInt32) \
    X(Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel, 0, 1, UInt32) \
    X(Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel, 0, 1, UInt32) \
    X(Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel, 0, 1, UInt32) \
    X(Device1_Process0_OutputFormat_FG_FORMAT_SelectSource, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_Enable_SelectSource, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_EnableX_Enable_Value, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_Y_Divisor, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_Offset_Value, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_Frame_Divisor, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_ControlPixelClock_Mode, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select, 1, 0, UInt32) \
    X(Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode, 1, 0, UInt32) \
    X(Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor, 1, 0, UInt32) \
    X(Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number, 1, 0, UInt32) \
    X(Device1_Process0_Bayer_White_GreenCoefficient, 1, 0, Double) \
    X(Device1_Process0_Bayer_White_RedCoefficient, 1, 0, Double) \
    X(Device1_Process0_Bayer_White_BlueCoefficient, 1, 0, Double) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerInput_InputStatus_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width, 1, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select4_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select4_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select5_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select5_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select6_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select6_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select7_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select7_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_YOffset, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_YLength, 1, 0, UInt32) \
    X(Device1_Process0_ImageHeight_ImageHeight, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTriggerMode, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ExsyncEnable, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTrgInSourceA, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTrgInPolarity, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime, 1, 0, Double) \
    X(Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTrgDownscaler, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTrgPhase, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_EncoderABMode, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_LineTrgInSourceB, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_EncoderABLead, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_EncoderCompensation, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_EncoderCompensationCount, 1, 1, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ExsyncPeriod, 1, 0, Double) \
    X(Device1_Process0_Trigger_Trigger_ExsyncExposure, 1, 0, Double) \
    X(Device1_Process0_Trigger_Trigger_ExsyncPolarity, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_Exsync2Delay, 1, 0, Double) \
    X(Device1_Process0_Trigger_Trigger_ImgTriggerMode, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_MaxGatedHeight, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ImgTriggerEnable, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_FlashEnable, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ImgTrgIsBusy, 0, 1, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ImgTrgInSource, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ImgTrgInPolarity, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ImgTrgDelay, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime, 1, 0, Double) \
    X(Device1_Process0_Trigger_Trigger_FlashPolarity, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_FlashDelay, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_SoftwareTrgPulse, 1, 0, UInt32) \
    X(Device1_Process0_Trigger_Trigger_SoftwareTrgInput, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Inputs_InputStatus_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodCurrent, 0, 1, Double) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax, 0, 1, Double) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin, 0, 1, Double) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodCurrent, 0, 1, Double) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMax, 0, 1, Double) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMin, 0, 1, Double) \
    X(Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status, 0, 1, UInt32) \
    X(Device1_Process1_Trigger_Analyzer_Difference_Status, 0, 1, Int64) \
    X(Device1_Process1_Trigger_Analyzer_Clear_Value, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select, 1, 0, UInt32) \
    X(Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert, 1, 0, UInt32) \
    X(Device1_Process0_LookupTable_EnableLUT_Value, 1, 0, UInt32) \
    X(Device1_Process0_WhiteBalance_White_RedCoefficient, 1, 0, Double) \
    X(Device1_Process0_WhiteBalance_White_BlueCoefficient, 1, 0, Double) \
    X(Device1_Process0_WhiteBalance_White_GreenCoefficient, 1, 0, Double) \
    X(Device1_Process0_LookupTable_LookupTable_LUTcontent, 1, 0, Field)
// clang-format on

namespace orbi::common {

// Value form of a design parameter, as its callers pass it to the SDK library.
enum class DesignValueForm : std::uint8_t { UInt32, Int32, UInt64, Int64, Double, String, Field };

// One enumerator per catalogue row, named by the row's path and numbered from 0 in row order, so
// each value is that row's index into designParamCatalogue: Device1_Process0_Buffer_0_SensorWidth
// is 0 and Device1_Process0_LookupTable_R_LUTcontent is 18. Inserting, removing or moving a row
// renumbers every later enumerator and silently changes which rows the DesignRange constants below
// cover, with no compile error. The underlying std::uint16_t holds values up to 65535, far above
// the 235 rows listed.
enum class DesignParam : std::uint16_t {
// Keeps only the path column and emits it followed by a comma; the set, get and form columns play
// no part in the enumeration.
#define ORBI_DESIGN_ENUM(path, hasSet, hasGet, form) path,
    // Expands the catalogue once with the row emitter, so the enumerators follow exactly the row
    // order of ORBI_DESIGN_PARAMETERS, the same order the catalogue array is built from.
    ORBI_DESIGN_PARAMETERS(ORBI_DESIGN_ENUM)
#undef ORBI_DESIGN_ENUM
};

// One catalogue row as callers read it back at run time through designParamInfo.
struct DesignParamInfo {
    // Produced by stringizing the macro argument, so the text always equals the enumerator's own
    // name, for example "Device1_Process0_Buffer_0_SensorWidth"; it points at a string literal,
    // which lives for the whole program.
    const char* path;
    // Taken from the second column by comparing with 0, so any non-zero entry means true; rows
    // such as the FPGA temperature have 0 here and 1 in the next column.
    bool hasSet;
    // Taken from the third column the same way; rows such as the simulator's active pixel number
    // and the pulse form generators' delay and width have both accessors.
    bool hasGet;
    // The fourth column is pasted after DesignValueForm::, so a row naming a form the enumeration
    // lacks fails to compile rather than getting a default.
    DesignValueForm form;
};

// Built from the same macro list as DesignParam, so row i describes enumerator i; designParamInfo
// depends on this matching order. Being constexpr, the whole table is fixed at compile time and
// can be indexed in constant expressions.
constexpr DesignParamInfo designParamCatalogue[] = {
#define ORBI_DESIGN_INFO(path, hasSet, hasGet, form) \
    {#path, (hasSet) != 0, (hasGet) != 0, DesignValueForm::form},
    ORBI_DESIGN_PARAMETERS(ORBI_DESIGN_INFO)
#undef ORBI_DESIGN_INFO
};

// Row count from the array size, 235 for the list above; it is one more than the value of the last
// enumerator, Device1_Process0_LookupTable_LookupTable_LUTcontent.
constexpr std::size_t designParamCount = sizeof(designParamCatalogue) / sizeof(designParamCatalogue[0]);

// Indexes the catalogue by the enumerator's value, with no bounds check, so p must be one of the
// named enumerators, whose values are all below designParamCount. Being constexpr, a call with a
// constant argument yields the row at compile time.
constexpr const DesignParamInfo& designParamInfo(DesignParam p) {
    // The cast is needed because a scoped enumeration does not convert implicitly to an array
    // index.
    return designParamCatalogue[static_cast<std::size_t>(p)];
}

// A closed range [first, last] of the catalogue, in catalogue order.
struct DesignRange {
    // First row of the range, included.
    DesignParam first;
    // Last row of the range, also included; it must not come before first in catalogue order.
    DesignParam last;
    // Counts both ends: designRangeColourLut runs from row 18 to row 20, giving 20 - 18 + 1 = 3,
    // and designRangeImage runs from row 0 to row 17, giving 18. The subtraction is unsigned, so
    // last before first would not give a negative size.
    constexpr std::size_t size() const {
        return static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1;
    }
};

// Ranges that every area-scan design has.
constexpr DesignRange designRangeImage{
    DesignParam::Device1_Process0_Buffer_0_SensorWidth,
    DesignParam::Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth};
// Rows 23 to 63, 41 entries, from the trigger's pulse form clear to the image selector phase:
// trigger clear and enable controls, applet properties, board status, packet mode, fill levels,
// simulator controls and image selector. The image range ends at row 17 and this one starts after
// the two BayerInit rows, so the colour rows 18 to 22 lie between them; it also stops before the
// three Bayer White coefficient rows 64 to 66.
constexpr DesignRange designRangeControl{
    DesignParam::Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode,
    DesignParam::Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number};
// Rows 67 to 152, 86 entries, from the minimum-period generator to the output event select; every
// row in it sits under Device1_Process1_Trigger, and the Bayer White coefficients just before it
// belong to no range defined here.
constexpr DesignRange designRangeTrigger{
    DesignParam::Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number,
    DesignParam::Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select};
// The three channel tables of the colour designs.
constexpr DesignRange designRangeColourLut{DesignParam::Device1_Process0_LookupTable_R_LUTcontent,
                                           DesignParam::Device1_Process0_LookupTable_B_LUTcontent};

// Ranges of the line-scan designs' own paths: the image trigger's window and the image height;
// line trigger, ExSync, shaft encoder, image trigger, flash and software trigger; signal routing,
// digital inputs, signal analysers and custom signal events.
constexpr DesignRange designRangeLineImageTrigger{DesignParam::Device1_Process0_Trigger_Trigger_YOffset,
                                                  DesignParam::Device1_Process0_ImageHeight_ImageHeight};
// Rows 156 to 229, 74 entries, from LineTriggerMode to the second custom signal event's polarity;
// it mixes Process0 trigger paths with Process1 routing, input, analyser and event paths. The five
// rows after it (the LUT enable, three white balance coefficients and the single lookup table) lie
// in no range defined here.
constexpr DesignRange designRangeLineTrigger{
    DesignParam::Device1_Process0_Trigger_Trigger_LineTriggerMode,
    DesignParam::Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert};

// Upper bound of any design list; the wrapper keeps its id table inline.
constexpr std::size_t maxDesignListSize = designParamCount;

}  // namespace orbi::common
